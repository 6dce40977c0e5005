#include <algorithm>
#include <set>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/dispatch_task.h"
#include "console/scope.h"
#include "consoledb/clientsvc.h"
#include "ui/memory/list.h"

namespace consoledb::console {
namespace {

long long count(const std::vector<DispatchRecipient>& recipients) { return static_cast<long long>(recipients.size()); }

/// The clients of a department and of all below it.
std::vector<FoundRow> clients_below(int department) {
  const std::string from = "QD_client_Info where 1=1" + department_clause("DepNameID", department, true);
  auto rows = find_all_rows("HDID", {}, from);
  constexpr int no_limit = 100'000'000;
  if (static_cast<int>(rows.size()) != count_rows(from, no_limit)) {
    throw Failure(Text{"无法读取部门 {} 的终端", "the clients of department {} cannot be read"}.with(department));
  }
  return rows;
}

/// Those that are named, and those of the departments that are named, each once.
std::vector<DispatchRecipient> recipients_of(const Arguments& given) {
  const std::vector<int>& named = given.numbers("to");
  std::set<int> hdids(named.begin(), named.end());
  for (const int department : given.numbers("department")) {
    for (const FoundRow& client : clients_below(department)) hdids.insert(client.key);
  }
  if (hdids.empty()) {
    wrong(Text{"请用 to 或 department 给出终端", "no client is to receive it; name some by to or department"});
  }
  std::vector<DispatchRecipient> recipients;
  recipients.reserve(hdids.size());
  for (const int hdid : hdids) recipients.push_back({.hdid = hdid});
  return recipients;
}

/// What stands behind the last backslash or slash of a path.
std::string file_name_in(const std::string& path) {
  std::string name = path.substr(path.find_last_of("\\/") + 1);
  constexpr int longest = 255;
  if (name.empty() || length_of(name) > longest) {
    wrong(Text{"路径末尾没有文件名", "the path does not end in the name of a file"});
  }
  return name;
}

DispatchTask task_of(const Arguments& given) {
  const std::string& path = given.text("file");
  const std::string& action = given.text("action");
  return {.file_name = typed(given.has("name") ? given.text("name") : file_name_in(path)),
          .path = typed(path),
          .message = typed(given.text("message")),
          .parameters = typed(given.text("parameters")),
          .save_path = typed(given.text("save-to")),
          .action = action == "run"    ? DispatchTask::run
                    : action == "open" ? DispatchTask::open
                                       : DispatchTask::none,
          .opens_folder = given.has("open-folder"),
          .is_saved = given.has("save") || given.has("save-to"),
          .recipients = recipients_of(given)};
}

Text sending(const Arguments& given, int /*target*/) {
  const DispatchTask task = task_of(given);
  static const Text deeds[] = {{"", ""}, {"，由终端打开", ", which open it"}, {"，由终端运行", ", which run it"}};
  return Text{"将“{}”分发给 {} 台终端{}", "sends \"{}\" to {} clients{}"}
      .with(shown(task.path))
      .with(count(task.recipients))
      .with(deeds[task.action]);
}

int items_of(int task, const std::string& condition = "") {
  return count_rows("QD_Policy_Dispatch_FILE_ITEM where TaskID=" + std::to_string(task) + condition);
}

Text deletion(const Arguments& /*given*/, int task) {
  return Text{
      "删除分发任务 {}“{}”及其 {} 台终端的接收状态；其中 {} 台尚未接收，将不再收到",
      "deletes the dispatch {} \"{}\", and what its {} clients have received; {} of them have not, and will not"}
      .with(task)
      .with(find_row(dispatch_rows, task))
      .with(items_of(task))
      .with(items_of(task, " and bRec<1"));
}

/// The module takes the row of a list.
void erase(int task) {
  ui::MemoryList list({""});
  list.InsertItem(0, "");
  list.SetItemData(0, task);
  list.SelectItem(0, true);
  delete_file_dispatch_j(&list);
}

/// The task as it is sent anew: for those clients that have not received it and are there.
DispatchTask remainder(int id) {
  DispatchTask task = read_dispatch(id);
  std::erase_if(task.recipients, &DispatchRecipient::has_received);
  std::erase_if(task.recipients, &DispatchRecipient::is_gone);
  if (task.recipients.empty()) throw Failure(Text{"没有尚未接收的终端", "no client has still to receive it"});
  return task;
}

std::string names_of(const std::vector<DispatchRecipient>& recipients, std::size_t most) {
  std::string names;
  for (const DispatchRecipient& recipient : recipients) {
    if (most-- == 0) return names + " …";
    names += (names.empty() ? "" : ", ") + std::to_string(recipient.hdid) + " " + recipient.name;
  }
  return names;
}

Text replacement(const Arguments& /*given*/, int id) {
  const DispatchTask task = remainder(id);
  constexpr std::size_t most_names = 200;
  Text question =
      Text{"删除分发任务 {}“{}”，再为尚未接收的 {} 台终端新建：{}",
           "deletes the dispatch {} \"{}\" and saves it anew for the {} clients that have not received it: {}"}
          .with(id)
          .with(shown(task.file_name))
          .with(count(task.recipients))
          .with(names_of(task.recipients, most_names));
  if (const int others = items_of(id) - static_cast<int>(count(task.recipients)); others > 0) {
    const std::string number = std::to_string(others);
    question.zh += "；其余 " + number + " 台的接收状态将删除";
    question.en += "; what is known of the other " + number + " is lost";
  }
  return question;
}

/// As one word of a shell's line.
std::string shell_word(const CString& text) {
  std::string word = shown(text);
  for (std::size_t at = word.find('\''); at != std::string::npos; at = word.find('\'', at + 4)) {
    word.replace(at, 1, "'\\''");
  }
  return "'" + word + "'";
}

/// The command that saves a task.
std::string command_of(const DispatchTask& task) {
  std::string command = "consoledb do dispatch " + shell_word(task.path) + " --name " + shell_word(task.file_name);
  const auto add = [&](const char* option, const CString& value) {
    if (!value.IsEmpty()) command += std::string(option) + shell_word(value);
  };
  if (task.action != DispatchTask::none) {
    command += task.action == DispatchTask::run ? " --action run" : " --action open";
  }
  add(" --parameters ", task.parameters);
  add(" --message ", task.message);
  add(" --save-to ", task.save_path);
  if (task.is_saved) command += " --save";
  if (task.opens_folder) command += " --open-folder";
  for (const DispatchRecipient& recipient : task.recipients) command += " --to " + std::to_string(recipient.hdid);
  return command;
}

/// What a failure in the middle must not lose.
Text rescue(const Text& failure, const DispatchTask& task) {
  Text text = failure;
  const auto add = [&](const Text& title, const Text& value) {
    text.zh += "\n" + title.zh + "：" + value.zh;
    text.en += "\n" + title.en + ": " + value.en;
  };
  for (const Field& field : fields_of(task)) {
    if (const auto* flag = std::get_if<bool>(&field.value)) {
      add(field.title, *flag ? Text{"是", "yes"} : Text{"否", "no"});
    } else if (const auto* words = std::get_if<Text>(&field.value)) {
      add(field.title, *words);
    } else {
      const auto& value = std::get<std::string>(field.value);
      add(field.title, {value, value});
    }
  }
  const std::string names = names_of(task.recipients, task.recipients.size());
  const std::string command = command_of(task);
  add({"应接收的终端", "clients that are to receive it"}, {names, names});
  add({"先删除残留的任务（delete-dispatch），再执行",
       "delete what there is of it (delete-dispatch), then this saves it"},
      {command, command});
  return text;
}

void resend(const Arguments& /*given*/, int id) {
  const DispatchTask task = remainder(id);
  require_stored_paths();
  erase(id);
  try {
    save_dispatch(task);
  } catch (const Failure& failure) {
    throw HalfDone(rescue(failure.text(), task));
  }
}

Parameter dispatches(bool many) {
  return {.name = "dispatch",
          .help = {"分发任务编号", "the dispatch's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &dispatch_rows};
}

Parameters task_parameters() {
  return {{.name = "file",
           .help = {"文件的完整路径，如 D:\\下发\\补丁.exe", "the file's whole path, such as D:\\files\\patch.exe"},
           .required = true,
           .lowest = 1,
           .highest = 512},
          {.name = "to",
           .help = {"接收的终端，可给多个", "a client that is to receive it; there may be several"},
           .kind = Kind::client,
           .many = true},
          {.name = "department",
           .help = {"接收的部门，连同其下级部门的终端，可给多个",
                    "a department whose clients are to receive it, with all below it; there may be several"},
           .kind = Kind::department,
           .many = true},
          {.name = "name",
           .help = {"文件名；不给则取路径末尾", "the file's name; otherwise the end of its path"},
           .lowest = 1,
           .highest = 255},
          {.name = "action",
           .help = {"终端收到后的操作", "what the clients do with it"},
           .kind = Kind::choice,
           .choices = {{"open", {"打开", "they open it"}}, {"run", {"运行", "they run it"}}}},
          {.name = "parameters", .help = {"运行参数", "with which parameters"}, .highest = 512},
          {.name = "message", .help = {"在终端显示的提示", "a message that they show"}, .highest = 1024},
          {.name = "save", .help = {"终端保存文件", "the clients save it"}, .kind = Kind::flag},
          {.name = "save-to",
           .help = {"终端保存文件的文件夹", "the folder in which they save it"},
           .lowest = 1,
           .highest = 511},
          {.name = "open-folder", .help = {"终端打开所在文件夹", "the clients open the folder"}, .kind = Kind::flag}};
}

}  // namespace

std::vector<Action> dispatch_actions() {
  const auto present = [](int task) { return fields_of(read_dispatch(task)); };
  return {
      {.about = {.name = "dispatch",
                 .title = {"向终端分发文件", "send a file to clients"},
                 .module = Right::maintenance,
                 .audience = Audience::administrators,
                 .parameters = task_parameters()},
       .beside = "dispatches",
       .confirmation = sending,
       .perform = [](const Arguments& given, int /*target*/) { save_dispatch(task_of(given)); },
       .turn = "dispatches",
       .log_action = "分发文件",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("file"); }},
      {.about = {.name = "delete-dispatch",
                 .title = {"删除分发任务", "delete dispatches"},
                 .module = Right::maintenance,
                 .audience = Audience::administrators,
                 .parameters = {dispatches(true)}},
       .target = "dispatch",
       .present = present,
       .confirmation = deletion,
       .perform = [](const Arguments& /*given*/, int task) { erase(task); },
       .turn = "dispatches",
       .log_action = "删除分发任务"},
      {.about = {.name = "resend-dispatch",
                 .title = {"为尚未接收的终端重新分发", "send a file anew to the clients that have not received it"},
                 .module = Right::maintenance,
                 .audience = Audience::administrators,
                 .parameters = {dispatches(false)}},
       .target = "dispatch",
       .present = present,
       .confirmation = replacement,
       .perform = resend,
       .turn = "dispatches",
       .log_action = "重新分发文件"},
  };
}

}  // namespace consoledb::console
