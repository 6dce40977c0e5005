#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/scope.h"
#include "consoledb/policy.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The module's lists of what applies to clients.
struct ClientList {
  void (*of_client)(CXListCtrl& list, const Client& client);
  void (*of_department)(CXListCtrl& list, const Department& department);
  /// With all below it, whatever the account may see.
  void (*of_branch)(CXListCtrl& list, const Department& department);
};

/// What the departments below no other one hang from: the top, and departments that are gone.
std::vector<Department> tops() {
  const auto rows = find_rows("gone.ID", {},
                              "(select ParentsDepID ID from QD_sys_DepartMent union select DepNameID from "
                              "QD_client_Info) gone left join QD_sys_DepartMent D on D.ID=gone.ID where D.ID is null "
                              "and gone.ID<>0 order by gone.ID limit " +
                                  std::to_string(most_rows));
  std::vector<Department> all = {{.id = 0}};
  for (const FoundRow& row : rows) all.push_back({.id = row.key});
  return all;
}

/// The walk over a branch does not know the scope, so a restricted account gets each department by itself.
void fill(const ClientList& lists, const Arguments& given, CXListCtrl& list) {
  const bool below = given.has("below");
  if (given.has("client")) {
    if (given.has("department")) wrong(Text{"client 和 department 只能给一个", "give a client or a department"});
    return lists.of_client(list, find_client(given.number("client")));
  }
  const int department = given.number("department");
  if (department != 0 && !below) return lists.of_department(list, find_department(department));
  if (account_at_hand().sees_all()) {
    for (const Department& top : department != 0 ? std::vector{find_department(department)} : tops()) {
      lists.of_branch(list, top);
    }
    return;
  }
  for (const Department& one : departments_in_scope(department)) lists.of_department(list, one);
}

CString name_of(const Department& department) { return ui::to_gbk(department.name); }

/// The name of a client's department, empty where it is gone.
CString department_of(const Client& client) {
  const auto rows = find_rows("ID", {"DepName"}, "QD_sys_DepartMent where ID=" + std::to_string(client.department));
  return rows.empty() ? CString() : rows[0].texts[0];
}

const Columns right_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"department", {"部门", "department"}},
    {"user", {"用户", "user"}},
    {"device", {"设备", "device"}},
    {"create", {"创建", "create"}},
    {"read", {"读", "read"}},
    {"write", {"写", "write"}},
    {"rename", {"重命名", "rename"}},
    {"delete", {"删除", "delete"}},
};

/// Puts a client's rights into a list as the module's list of a department has them.
class RightsList : public ClientRightsArray {
 public:
  RightsList(CXListCtrl& list, CString department) : list_(list), department_(std::move(department)) {}
  void Add(const ClientRights& rights) override {
    list_.InsertItem(0, department_.GetString());
    list_.SetItemText(0, 1, rights.user.GetString());
    list_.SetItemText(0, 2, rights.device.GetString());
    int column = 3;
    for (const int right : {rights.create, rights.read, rights.write, rights.rename, rights.del}) {
      list_.SetCheckbox(0, column++, right != 0 ? 1 : 0);
    }
    list_.SetItemData(0, rights.id);
  }

 private:
  CXListCtrl& list_;
  CString department_;
};

const ClientList rights = {
    .of_client =
        [](CXListCtrl& list, const Client& client) {
          RightsList records(list, department_of(client));
          set_list_usr_diskplc(client.hdid, &records);
        },
    .of_department = [](CXListCtrl& list,
                        const Department& one) { show_dep_plc_recursion(&list, name_of(one), one.id, 0); },
    .of_branch = [](CXListCtrl& list,
                    const Department& one) { show_dep_plc_recursion(&list, name_of(one), one.id, 1); },
};

Columns audit_columns() {
  Columns all = {{"hdid", {"终端编号", "HDID"}, ColumnKind::number}, {"user", {"用户", "user"}}};
  for (const Column& kind : std::initializer_list<Column>{{"files", {"文件操作", "files"}},
                                                          {"runs", {"程序运行", "programs"}},
                                                          {"prints", {"打印", "prints"}},
                                                          {"screens", {"屏幕", "screen"}},
                                                          {"web", {"网页", "web"}},
                                                          {"mail", {"邮件", "mail"}},
                                                          {"chat", {"聊天", "chat"}}}) {
    all.push_back(kind);
    all.back().words = {{"监控", "recorded"}};
  }
  return all;
}

const ClientList audit_policies = {
    .of_client = [](CXListCtrl& list, const Client& client) { show_dep_audit_plc(&list, client.hdid); },
    .of_department = [](CXListCtrl& list, const Department& one) { show_childdep_audit_plc(&list, one.id); },
    .of_branch = [](CXListCtrl& list, const Department& one) { get_deps(&list, one.id); },
};

const Columns mode_columns = {
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number},
    {"department", {"部门", "department"}},
    {"user", {"用户", "user"}},
    {"mode",
     {"移动存储", "removable storage"},
     ColumnKind::text,
     "",
     {{"使用所有设备", "all devices"}, {"使用注册设备", "registered devices alone"}}},
};

const ClientList modes = {
    .of_client =
        [](CXListCtrl& list, const Client& client) {
          set_xlist_usr_plc(
              &list, department_of(client),
              CString("select HDID,UserName from QD_client_Info where HDID=" + std::to_string(client.hdid)));
        },
    .of_department = [](CXListCtrl& list,
                        const Department& one) { set_xlist_child_dep_plc(&list, one.id, name_of(one)); },
    .of_branch = [](CXListCtrl& list, const Department& one) { get_deps_plc(&list, one.id, name_of(one)); },
};

View view(const char* name, const Text& title, Right module, const ClientList& lists, const Columns& columns) {
  return {
      .about = {.name = name,
                .title = title,
                .module = module,
                .parameters = {{.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
                               department_option(),
                               below_option()}},
      .columns = columns,
      .fill = [&lists, columns](const ViewRequest& request, Page& page) {
        ui::MemoryCheckList list;
        fill(lists, request.given, list);
        page.table = table_of(list, columns);
      }};
}

}  // namespace

std::vector<View> policy_views() {
  std::vector<View> all = {
      view("device-rights", {"终端对登记设备的权限", "what clients may do on registered devices"},
           Right::removable_storage, rights, right_columns),
      view("audit-policy", {"终端的审计策略：记录哪些活动", "which activity of clients is recorded"},
           Right::security_audit, audit_policies, audit_columns()),
      view("device-mode", {"终端可用哪些移动存储设备", "which removable storage clients may use"},
           Right::removable_storage, modes, mode_columns)};
  // The mode's words say what its check box, beside the department, says.
  all.back().fill = [show = all.back().fill](const ViewRequest& request, Page& page) {
    show(request, page);
    for (Table::Row& row : page.table->rows) row.cells[1].checked.reset();
  };
  return all;
}

}  // namespace consoledb::console
