#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/scope.h"
#include "consoledb/admin.h"
#include "consoledb/org.h"
#include "ui/memory/combo.h"

namespace consoledb::console {
namespace {

constexpr int top_level = 0;
constexpr int names_only = 0;

/// The module's lists join each client with its department, level and person, without aliases.
const Columns client_columns = {
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number, "HDID"},
    {"department", {"部门", "department"}, ColumnKind::text, "DepName"},
    {"user", {"用户", "user"}, ColumnKind::text, "UserName"},
    {"pc", {"计算机", "PC"}, ColumnKind::text, "PcName"},
    {"address", {"地址", "address"}, ColumnKind::address, "IP"},
    {"mac_address", {"MAC 地址", "MAC address"}, ColumnKind::text, "MAC"},
    {"level", {"密级", "security level"}, ColumnKind::text, "SecLevel"},
    {"person", {"责任人", "responsible"}, ColumnKind::text, "Name"},
    {"remark", {"备注", "remark"}, ColumnKind::text, "CliRemark"},
};

const Columns department_columns = {
    {"id", {"编号", "number"}, ColumnKind::number, "T.ID"},
    {"department", {"部门", "department"}, ColumnKind::text, "T.DepName"},
    {"parent_id", {"上级编号", "number above"}, ColumnKind::number, "T.ParentsDepID"},
    {"parent", {"上级部门", "above"}, ColumnKind::text, "P.DepName"},
    {"clients", {"终端数", "clients"}, ColumnKind::number},
};

const Columns found_client_columns = {
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number, "C.HDID"},
    {"user", {"用户", "user"}, ColumnKind::text, "C.UserName"},
    {"pc", {"计算机", "PC"}, ColumnKind::text, "C.PcName"},
    {"address", {"地址", "address"}, ColumnKind::address, "C.IP"},
    {"state", {"状态", "state"}, ColumnKind::text, "", {{"在线", "online"}, {"离线", "offline"}}},
    {"department_id", {"部门编号", "department number"}, ColumnKind::number, "C.DepNameID"},
    {"department", {"部门", "department"}, ColumnKind::text, "D.DepName"},
};

std::vector<Image> organisation_images() {
  return {{1, "department", {"部门", "department"}},
          {2, "online", {"在线终端", "online client"}, "● "},
          {3, "offline", {"离线终端", "offline client"}, "○ "}};
}

/// The departments stand there for everybody, the clients in the account's scope.
void show_tree(const ViewRequest& request, Page& page) {
  const int mode = request.given.has("addresses") ? label_with_address : names_only;
  ui::MemoryTree tree;
  clienttree_insert_dep(&tree, nullptr, top_level, mode, request.given.number("client"));
  const std::string scope = scope_clause("DepNameID");
  if (scope.empty()) show_nodep_usr(&tree, mode);  // they belong to no department, so to no scope
  page.tree = tree_of(tree, organisation_images());
  const int clients = scope.empty() ? get_client_num() : count_rows("QD_client_Info where 1=1" + scope);
  const int online = scope.empty() ? get_online_client_num() : count_rows("QD_client_Info where Clientstate>0" + scope);
  page.fields = {{"clients", {"终端", "clients"}, clients}, {"online", {"在线", "online"}, online}};
}

void show_departments(const ViewRequest& request, Page& page) {
  page.table =
      table_of(find_all_rows("T.ID",
                             {"T.DepName", "T.ParentsDepID", "ifnull(P.DepName,'')",
                              "(select count(*) from QD_client_Info where DepNameID=T.ID)"},
                             "QD_sys_DepartMent T left join QD_sys_DepartMent P on P.ID=T.ParentsDepID" +
                                 scope_clause("P.ID") + " where 1=1" + scope_clause("T.ID") + request.conditions),
               department_columns);
}

void show_clients(const ViewRequest& request, Page& page) {
  const int department = request.given.number("department");
  std::string clause = request.conditions;
  if (department != 0) clause += department_clause("DepNameID", department, request.given.has("below"));
  ui::MemoryList list{std::vector<CString>(client_columns.size())};
  if (clause.empty()) {
    update_user_inf_list(&list);
  } else {
    update_user_inf_list_use_filter(&list, CString(clause));
  }
  page.table = table_of(list, client_columns);
}

/// All of a department; of a search the first ones, since few are looked through.
void find_clients(const ViewRequest& request, Page& page) {
  const Arguments& given = request.given;
  std::string clause = scope_clause("C.DepNameID") + request.conditions;
  if (given.has("department")) {
    clause += department_clause("C.DepNameID", given.number("department"), given.has("below"));
  }
  if (given.has("text")) {
    const std::string matches = " like " + pattern_of(given.text("text"));
    clause += " and (C.UserName" + matches + " or C.PcName" + matches + " or C.IP" + matches + " or D.DepName" +
              matches + ")";
  }
  const bool gives_all = given.has("department") && !given.has("text");
  Table& table = page.table.emplace(Table{.columns = found_client_columns});
  int last = 0;
  for (bool more = true; more;) {
    const auto rows = find_rows(
        "C.HDID", {"C.UserName", "C.PcName", "C.IP", "C.Clientstate>0", "C.DepNameID", "ifnull(D.DepName,'')"},
        "QD_client_Info C left join QD_sys_DepartMent D on D.ID=C.DepNameID where C.HDID>" + std::to_string(last) +
            clause + " order by C.HDID limit " + std::to_string(most_rows));
    for (const FoundRow& row : rows) {
      last = row.key;
      Table::Row& added = table.rows.emplace_back(Table::Row{.id = row.key});
      added.cells.push_back({.text = std::to_string(row.key)});
      for (const CString& text : row.texts) added.cells.push_back({.text = shown(text)});
      Table::Cell& state = added.cells[4];
      state.text = state.text == "1" ? "在线" : "离线";
    }
    more = rows.size() == most_rows;
    if (!more || gives_all) continue;
    page.notes.push_back({"只显示前 1000 台；请缩小范围", "the first 1000 are shown; narrow the search down"});
    break;
  }
}

std::string selected(const ui::MemoryCombo& combo) {
  const int at = combo.GetCurSel();
  return at < 0 ? "" : shown(combo.GetLBText(at));
}

void show_client(const ViewRequest& request, Page& page) {
  const int hdid = request.given.number("client");
  CString address;
  CString name;
  CString pc;
  CString work_group;
  CString user;
  CString remark;
  ui::MemoryCombo departments;
  ui::MemoryCombo levels;
  ui::MemoryCombo persons;
  get_usr_ip_name(hdid, &address, &name);
  update_user_inf_edit(hdid, &pc, &work_group, &user, &remark, &departments, &levels, &persons);
  constexpr int client_image = 2;
  page.fields = {
      {"hdid", {"终端编号", "HDID"}, hdid},
      {"address", {"地址", "address"}, shown(address)},
      {"user", {"用户", "user"}, shown(user)},
      {"pc", {"计算机", "PC"}, shown(pc)},
      {"work_group", {"工作组", "work group"}, shown(work_group)},
      {"department", {"部门", "department"}, selected(departments)},
      {"level", {"密级", "security level"}, selected(levels)},
      {"person", {"责任人", "responsible person"}, selected(persons)},
      {"remark", {"备注", "remark"}, shown(remark)},
      {"has_policy", {"有设备或防病毒策略", "device or antivirus policy"}, is_have_rule(client_image, hdid) != 0},
      {"is_secured", {"文档安全", "document security"}, IsSecUser(hdid) != 0}};
}

/// Online clients in scope, as they are picked for a task.
void show_online(const ViewRequest& /*request*/, Page& page) {
  ui::MemoryTree tree;
  dlg_insert_dep(&tree, nullptr, top_level);
  page.tree = tree_of(tree, organisation_images());
}

}  // namespace

std::vector<View> organisation_views() {
  const Parameter addresses = {
      .name = "addresses", .help = {"显示地址", "show the clients' addresses"}, .kind = Kind::flag};
  const Parameter client = {
      .name = "client", .help = {"终端编号", "the client's number"}, .kind = Kind::client, .required = true};
  const Parameter selected = {.name = "client", .help = {"选中此终端", "select this client"}, .kind = Kind::client};
  return {
      {.about = {.name = "tree",
                 .title = {"部门及其终端；● 在线，○ 离线", "departments with their clients; ● online, ○ offline"},
                 .module = Right::maintenance,
                 .parameters = {addresses, selected}},
       .fill = show_tree},
      {.about = {.name = "departments",
                 .title = {"部门及其编号", "departments with their numbers"},
                 .module = Right::maintenance},
       .columns = department_columns,
       .fill = show_departments},
      {.about = {.name = "clients",
                 .title = {"终端", "clients"},
                 .module = Right::maintenance,
                 .parameters = {department_option(), below_option()}},
       .columns = client_columns,
       .fill = show_clients},
      {.about = {.name = "find-clients",
                 .title = {"按用户、计算机、地址或部门查找终端", "clients by user, PC, address or department"},
                 .module = Right::maintenance,
                 .parameters = {department_option(),
                                below_option(),
                                {.name = "text", .help = {"其中包含", "it contains this"}, .highest = 255}}},
       .columns = found_client_columns,
       .fill = find_clients},
      {.about = {.name = "client",
                 .title = {"一台终端", "one client"},
                 .module = Right::maintenance,
                 .parameters = {client}},
       .fill = show_client},
      {.about = {.name = "online",
                 .title = {"在线终端，供选择", "online clients, as they are picked for a task"},
                 .module = Right::maintenance},
       .fill = show_online},
  };
}

}  // namespace consoledb::console
