#include "console/dispatch_task.h"

#include <algorithm>
#include <map>

#include "console/border.h"
#include "console/database.h"
#include "consoledb/clientsvc.h"
#include "ui/memory/list.h"

namespace consoledb::console {

const NamedRows dispatch_rows = {.name = "dispatch",
                                 .title = {"分发任务", "dispatch"},
                                 .view = "dispatches",
                                 .column = "id",
                                 .from = "QD_Policy_Dispatch_FILE_TASK",
                                 .key = "ID",
                                 .label = "FileName"};

namespace {

constexpr int no_limit = 100'000'000;

std::string items_of(int task) { return "QD_Policy_Dispatch_FILE_ITEM where TaskID=" + std::to_string(task); }

/// The module lists the clients of departments, by their users' names.
std::vector<DispatchRecipient> recipients_in(const ui::MemoryList& list) {
  std::vector<DispatchRecipient> recipients;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    enum { department, user, state, time };
    recipients.push_back({.hdid = static_cast<int>(list.GetItemData(row)),
                          .department = shown(list.GetItemText(row, department)),
                          .name = shown(list.GetItemText(row, user)),
                          .has_received = shown(list.GetItemText(row, state)) == "已接收",
                          .time = shown(list.GetItemText(row, time))});
  }
  return recipients;
}

/// Adds those that no department has, and the names of computers where a user has none.
void complete(std::vector<DispatchRecipient>& recipients, int task) {
  std::map<int, DispatchRecipient*> by_hdid;
  for (DispatchRecipient& recipient : recipients) by_hdid[recipient.hdid] = &recipient;
  std::vector<DispatchRecipient> others;
  for (const FoundRow& row : find_all_rows(
           "UID", {"ifnull(if(UserName='',PcName,UserName),'')", "bRec", "if(bRec<1,'',RecDate)", "HDID is null"},
           "QD_Policy_Dispatch_FILE_ITEM left join QD_client_Info on HDID=UID left join QD_sys_DepartMent D on "
           "D.ID=DepNameID where (D.ID is null or UserName='') and TaskID=" +
               std::to_string(task))) {
    const std::string name = shown(row.texts[0]);
    if (const auto known = by_hdid.find(row.key); known != by_hdid.end()) {
      known->second->name = name;
    } else {
      others.push_back({.hdid = row.key,
                        .name = name,
                        .has_received = row.number(1) >= 1,
                        .is_gone = row.number(3) != 0,
                        .time = shown(row.texts[2])});
    }
  }
  recipients.insert(recipients.end(), others.begin(), others.end());
}

}  // namespace

DispatchTask read_dispatch(int id) {
  DispatchTask task;
  int opens = 0;
  int runs = 0;
  int opens_folder = 0;
  int saves = 0;
  ui::MemoryList list{std::vector<CString>(4)};
  show_file_dispath_description(id, &task.file_name, &task.path, &opens, &runs, &task.message, &task.parameters,
                                &opens_folder, &saves, &task.save_path, &list);
  task.action = runs != 0 ? DispatchTask::run : opens != 0 ? DispatchTask::open : DispatchTask::none;
  task.opens_folder = opens_folder != 0;
  task.is_saved = saves != 0;
  task.recipients = recipients_in(list);
  complete(task.recipients, id);
  const bool is_whole = static_cast<int>(task.recipients.size()) == count_rows(items_of(id), no_limit);
  if (!is_whole || (task.file_name.IsEmpty() && task.path.IsEmpty())) {
    throw Failure(Text{"无法完整读取分发任务 {}", "the dispatch {} cannot be read whole"}.with(id));
  }
  return task;
}

Fields fields_of(const DispatchTask& task) {
  static const Text titles[] = {{"无", "none"}, {"打开", "open"}, {"运行", "run"}};
  return {{"file", {"文件", "file"}, shown(task.file_name)},
          {"path", {"路径", "path"}, shown(task.path)},
          {"action", {"终端的操作", "what clients do"}, titles[task.action]},
          {"parameters", {"参数", "parameters"}, shown(task.parameters)},
          {"message", {"提示", "message"}, shown(task.message)},
          {"save", {"保存在终端", "clients save it"}, task.is_saved},
          {"save_to", {"保存到", "in the folder"}, shown(task.save_path)},
          {"open_folder", {"打开所在文件夹", "clients open the folder"}, task.opens_folder}};
}

void require_stored_paths() {
  if (backslash_escapes()) return;
  throw Failure(Text{"数据库的 NO_BACKSLASH_ESCAPES 模式会改变文件路径；文件分发要求关闭它",
                     "the database runs with NO_BACKSLASH_ESCAPES, which would change the file's path; files are "
                     "dispatched without that mode alone"});
}

void save_dispatch(const DispatchTask& task) {
  require_stored_paths();
  const std::string same =
      "QD_Policy_Dispatch_FILE_TASK where FileName=" + literal(task.file_name) + " and FilePatch=" + literal(task.path);
  ui::MemoryList list({""});
  for (const DispatchRecipient& recipient : task.recipients) {
    const int row = list.InsertItem(list.GetItemCount(), "");
    list.SetItemData(row, recipient.hdid);
  }
  const int result = save_file_dispathc_j(
      as_value(task.file_name), with_doubled_quotes(task.path), with_doubled_quotes(task.parameters),
      with_doubled_quotes(task.save_path), as_value(task.message), task.message.IsEmpty() ? 0 : 1,
      task.action == DispatchTask::open ? 1 : 0, task.action == DispatchTask::run ? 1 : 0, task.opens_folder ? 1 : 0,
      task.is_saved ? 1 : 0, &list);
  if (result == 1) {
    const auto found = find_rows("ID", {}, same);
    throw Failure(
        Text{"同名同路径的文件已在分发：任务 {}", "a file of this name and path is sent already: dispatch {}"}.with(
            found.empty() ? "" : std::to_string(found[0].key)));
  }
  if (result != 0) throw Failure(Text{"未能保存分发任务", "the dispatch was not saved"});
  const int stored = count_rows("QD_Policy_Dispatch_FILE_ITEM where TaskID in (select ID from " + same + ")", no_limit);
  if (stored != static_cast<int>(task.recipients.size())) {
    throw HalfDone(
        Text{"分发任务只保存了 {} 台终端，应有 {} 台", "the dispatch was saved for {} clients of {}"}.with(stored).with(
            static_cast<long long>(task.recipients.size())));
  }
}

}  // namespace consoledb::console
