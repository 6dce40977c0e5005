#include <algorithm>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "console/template_steps.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

/// In the order of their numbers, from 1 on.
const std::vector<Choice>& kinds() {
  static const std::vector<Choice> all = {{"decryption", {"解密文件请求", "requests to decrypt a file"}},
                                          {"outgoing", {"外发文件请求", "requests to send a file out"}},
                                          {"print", {"打印文件请求", "requests to print a file"}},
                                          {"authorisation", {"授权请求", "requests for an authorisation"}},
                                          {"offline", {"离线请求", "requests to work off-line"}}};
  return all;
}

int kind_of(const Arguments& given) {
  return static_cast<int>(std::ranges::find(kinds(), given.text("kind"), &Choice::name) - kinds().begin()) + 1;
}

/// A template without its steps.
struct Head {
  CString name;
  int kind = 0;
};

Head head_of(int id) {
  const auto rows = find_rows("ID", {"LayoutName", "Type"}, "SEC_LAYOUT where ID=" + std::to_string(id));
  if (rows.empty()) throw absent(template_rows.title, id);
  return {.name = rows[0].texts[0], .kind = rows[0].number(1)};
}

int count_of_name(const CString& name) { return count_rows("SEC_LAYOUT where LayoutName=" + literal(name)); }
int holders_of(int id) { return count_rows("SEC_LAYOUT_DEPLOY where LayoutID=" + std::to_string(id)); }

void take_steps(const Arguments& given, TemplateSteps& steps) {
  if (given.has("step-type")) steps.type = given.number("step-type");
  if (!given.has("step")) return;
  steps.steps.clear();
  for (const std::string& text : given.texts("step")) steps.steps.push_back(step_of(text));
}

/// The module saves under the name, over the template that has it.
void make(const Arguments& given, int /*target*/) {
  const CString name = typed(given.text("name"));
  if (count_of_name(name) > 0) throw Failure(Text{"已有同名模板", "there is a template of this name"});
  TemplateSteps steps{.type = 1};
  take_steps(given, steps);
  save_template(name, kind_of(given), steps);
}

void edit(const Arguments& given, int id) {
  const Head head = head_of(id);
  if (count_of_name(head.name) > 1) {
    throw Failure(Text{"有多个同名模板，先删除其他的", "several templates have this name: delete the others first"});
  }
  TemplateSteps steps = read_steps(id);
  take_steps(given, steps);
  save_template(head.name, given.has("kind") ? kind_of(given) : head.kind, steps);
}

Fields present(int id) {
  const Head head = head_of(id);
  const TemplateSteps steps = read_steps(id);
  const bool is_known = head.kind >= 1 && head.kind <= static_cast<int>(kinds().size());
  std::string all;
  for (const TemplateStep& step : steps.steps) all += (all.empty() ? "" : " ") + written(step);
  return {{"name", {"名称", "name"}, shown(head.name)},
          {"kind", {"请求", "kind"}, is_known ? kinds()[static_cast<std::size_t>(head.kind) - 1].name : ""},
          {"step", {"步骤", "steps"}, all},
          {"step-type", {"步骤类型", "type of its steps"}, steps.type}};
}

Text change(const Arguments& given, int id) {
  if (!given.has("step")) return {};
  return Text{
      "替换模板“{}”的 {} 个步骤；{} 台终端保留给它时的步骤数，重新分配后才更新",
      "replaces the steps of the template \"{}\", {} by now; the {} clients that have it keep the number of steps "
      "that it had, until they are given it again"}
      .with(shown(head_of(id).name))
      .with(count_rows("SEC_LAYOUT_ITEM where LayoutID=" + std::to_string(id)))
      .with(holders_of(id));
}

Text deletion(const Arguments& /*given*/, int id) {
  return Text{"删除模板“{}”及其 {} 个步骤；{} 台终端将不再有它",
              "deletes the template \"{}\" with its {} steps: {} clients will not have it any more"}
      .with(shown(head_of(id).name))
      .with(count_rows("SEC_LAYOUT_ITEM where LayoutID=" + std::to_string(id)))
      .with(holders_of(id));
}

void erase(const Arguments& /*given*/, int id) {
  ui::MemoryList list({""});
  list.InsertItem(0, "");
  list.SetItemData(0, id);
  list.SelectItem(0, true);
  CSecLayoutSetFormView_OnMenuDelLayout(&list);
}

/// The checked rows of the module's list.
ui::MemoryList chosen_templates(const Arguments& given) {
  if (given.has("template") == given.has("none")) {
    wrong(Text{"请给出模板，或给出 none，不能都给", "name templates, or say none; not both"});
  }
  ui::MemoryList list({""});
  int row = 0;
  for (const int id : given.numbers("template")) {
    list.InsertItem(row, "");
    list.SetItemData(row, id);
    list.SetCheck(row++, true);
  }
  return list;
}

void give(const Arguments& given, ui::MemoryTree& clients) {
  ui::MemoryList templates = chosen_templates(given);
  CSecLayoutSetFormView_EnumUserTreeChild(&clients, nullptr, &templates);
}

void give_to_client(const Arguments& given, int hdid) {
  ui::MemoryTree tree;
  const HTREEITEM item = tree.InsertItem("", 1, 1, nullptr);
  tree.SetItemData(item, client_uid(hdid));
  tree.SetCheck(item, true);
  give(given, tree);
}

/// The clients that are meant by a department, each checked below it.
void check_clients(const Arguments& given, int department, ui::MemoryTree& tree) {
  const auto departments = find_all_rows(
      "ID", {},
      "QD_sys_DepartMent where 1=1" + scope_clause("ID") + department_clause("ID", department, given.has("below")));
  for (const FoundRow& row : departments) {
    constexpr int by_name = 1;
    const HTREEITEM item = tree.InsertItem("", 0, 0, nullptr);
    CSecLayoutSetFormView_InsertUser(&tree, item, row.key, by_name);
    for (HTREEITEM client = tree.GetChildItem(item); client != nullptr; client = tree.GetNextSiblingItem(client)) {
      client_uid(static_cast<int>(tree.GetItemData(client)));
      tree.SetCheck(client, true);
    }
  }
}

void give_to_department(const Arguments& given, int department) {
  ui::MemoryTree tree;
  check_clients(given, department, tree);
  give(given, tree);
}

/// What is asked where templates are replaced. @param clients the condition that names them
Text replacement(const Arguments& given, const Text& whose, const std::string& clients) {
  chosen_templates(given);
  const int before = count_rows("SEC_LAYOUT_DEPLOY T join QD_client_Info C on C.HDID=T.UID where 1=1" + clients);
  if (before == 0) return {};
  return Text{"{}现有的模板（共 {} 项分配）换成给出的 {} 个",
              "{} templates that were given by now ({} in all) go, and the {} named come in their place"}
      .with(whose)
      .with(before)
      .with(static_cast<long long>(given.numbers("template").size()));
}

Text client_replacement(const Arguments& given, int hdid) {
  const Text whose = Text{"终端“{}”", "the client \"{}\":"}.with(find_client(client_uid(hdid)).name);
  return replacement(given, whose, " and C.HDID=" + std::to_string(hdid));
}

Text department_replacement(const Arguments& given, int id) {
  const Text whose = Text{"部门“{}”的终端", "the clients of \"{}\":"}.with(find_department(id).name);
  return replacement(given, whose,
                     scope_clause("C.DepNameID") + department_clause("C.DepNameID", id, given.has("below")));
}

std::string with_templates(const Arguments& given, const std::string& name) {
  std::string object = name;
  for (const int id : given.numbers("template")) object += " " + find_row(template_rows, id);
  return object;
}

Parameter templates(bool many) {
  return {.name = "template",
          .help = {"模板编号", "the template's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &template_rows};
}

/// @param given_to names the clients
Parameters gift(Parameter given_to) {
  Parameter chosen = templates(true);
  chosen.required = false;
  chosen.help = {"模板编号，可给多个", "a template's number; there may be several"};
  return {std::move(given_to),
          chosen,
          {.name = "none", .help = {"不要任何模板", "no templates at all"}, .kind = Kind::flag}};
}

Parameters editable(bool is_new) {
  return {{.name = "kind",
           .help = {"用于哪种请求", "for which requests"},
           .kind = Kind::choice,
           .required = is_new,
           .choices = kinds()},
          {.name = "step",
           .help = {"按顺序每步一个：审批终端编号@超时小时数，如 1001,1002@24",
                    "one for each step, in order: the approvers' clients and the time-out in hours, as in "
                    "1001,1002@24"},
           .required = is_new,
           .many = true,
           .lowest = 1,
           .highest = 4096},
          {.name = "step-type", .help = {"步骤类型（1）", "the type of its steps (1)"}, .kind = Kind::number}};
}

Description about(const char* name, const Text& title, Parameters parameters) {
  return {.name = name,
          .title = title,
          .module = Right::encryption,
          .audience = Audience::administrators,
          .parameters = std::move(parameters)};
}

}  // namespace

std::vector<Action> template_actions() {
  const Parameter name = {.name = "name", .help = {"名称", "its name"}, .required = true, .lowest = 1, .highest = 255};
  const Parameter clients = {.name = "client",
                             .help = {"终端编号", "the client's number"},
                             .kind = Kind::client,
                             .required = true,
                             .many = true};
  const Parameter departments = {.name = "department",
                                 .help = {"部门编号", "the department's number"},
                                 .kind = Kind::department,
                                 .required = true,
                                 .many = true};
  Parameters made = editable(true);
  made.insert(made.begin(), name);
  Parameters edited = editable(false);
  edited.insert(edited.begin(), templates(false));
  Parameters to_departments = gift(departments);
  to_departments.push_back(below_option());
  return {
      {.about = about("new-template", {"新建审批模板", "create an approval template"}, made),
       .beside = "templates",
       .perform = make,
       .turn = "approval templates",
       .log_action = "新建审批模板",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }},
      {.about = about("edit-template",
                      {"修改审批模板；未给的保持不变", "change an approval template; what is not given stays"}, edited),
       .target = "template",
       .present = present,
       .confirmation = change,
       .perform = edit,
       .turn = "approval templates",
       .log_action = "修改审批模板"},
      {.about = about("delete-templates", {"删除审批模板", "delete approval templates"}, {templates(true)}),
       .target = "template",
       .present = present,
       .confirmation = deletion,
       .perform = erase,
       .log_action = "删除审批模板"},
      {.about = about("give-templates",
                      {"给终端审批模板，替换现有的", "give clients approval templates in place of what they have"},
                      gift(clients)),
       .target = "client",
       .confirmation = client_replacement,
       .perform = give_to_client,
       .log_action = "分配终端审批模板",
       .log_object = with_templates},
      {.about = about("give-templates-to-departments",
                      {"给部门的终端审批模板，替换现有的",
                       "give the clients of departments approval templates in place of what they have"},
                      to_departments),
       .target = "department",
       .confirmation = department_replacement,
       .perform = give_to_department,
       .log_action = "分配部门审批模板",
       .log_object = with_templates},
  };
}

}  // namespace consoledb::console
