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
