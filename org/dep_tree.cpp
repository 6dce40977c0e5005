#include "consoledb/org.h"
#include "fill/control.h"
#include "fill/tree.h"
#include "org/client_item.h"
#include "org/dep_count.h"
#include "org/dep_walk.h"
#include "query/query.h"
#include "session/account_scope.h"

namespace consoledb {
namespace {

constexpr FailureLog clients_log = "Console!CClientTreeCtrl::InsertUser  &global_db.";

/// How a tree shows clients, and which one it selects.
struct ClientItems {
  CTreeCtrl& tree;
  int label_mode;
  int selected_hdid = 0;

  /// Appends the client of a row UserName,PcName,HDID,Clientstate,IP.
  HTREEITEM append(HTREEITEM parent, const Row& row) const {
    const auto [user, pc, hdid, state, address] = row.columns<Text, Text, int, int, Text>();
    const CString label = org::client_label(user, pc, address, label_mode);
    return append_item(tree, parent, label.GetString(), org::client_image(state), hdid);
  }

  void append_all(HTREEITEM parent, Answer& clients) const {
    guarded(clients_log, [&] {
      for (const Row& row : clients) {
        const HTREEITEM item = append(parent, row);
        if (row.integer(2) != selected_hdid) continue;
        tree.SelectItem(item);
        tree.SelectDropTarget(item);
      }
    });
  }
};

/// The clients of departments that the account may see.
Answers clients_of(std::span<const int> departments) {
  if (sees_every_department()) {
    return query_each(
        main_db(), clients_log,
        "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=%d ORDER BY UserName",
        departments, each);
  }
  return query_each(
      main_db(), clients_log,
      "SELECT UserName,PcName,HDID,Clientstate,IP FROM QD_client_Info WHERE DepNameID=%d and DepNameID in "
      "(SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)   ORDER BY UserName",
      departments, each, global_db.accountId);
}

}  // namespace

void clienttree_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId, int labelMode, int selectHdid) noexcept {
  constexpr FailureLog log = "Console!CClientTreeCtrl::InsertDep  ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    const std::vector<org::Department> departments = org::read_departments(main_db(), parentDepId, log);
    org::DepartmentCounter counter(org::ids_of(departments));
    const ClientItems clients{control, labelMode, selectHdid};
    org::insert_departments(
        parent, departments,
        {.log = log,
         .append =
             [&](HTREEITEM above, const org::Department& department) {
               const CString label = org::department_label(department.name, counter.count(department.id));
               return append_item(control, above, label.GetString(), org::image::department, department.id);
             },
         .clients = clients_of,
         .append_clients = [&](HTREEITEM item, Answer& answer) { clients.append_all(item, answer); }});
  });
}

void clienttree_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId, int labelMode, int selectHdid) noexcept {
  fill_control(tree, clients_log, [&](CTreeCtrl& control) {
    const ClientItems clients{control, labelMode, selectHdid};
    const std::array department{depId};
    for (Answer& answer : clients_of(department)) clients.append_all(parent, answer);
  });
}

void show_nodep_usr(CTreeCtrl* tree, int labelMode) noexcept {
  constexpr FailureLog log = "Console!CUserTreeView::ShowNoDepUser()  ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    const ClientItems clients{control, labelMode};
    Rows rows = query(main_db(), log,
                      "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID Not in (Select "
                      "ID from QD_sys_DepartMent)");
    for (const Row& row : rows) clients.append(nullptr, row);
  });
}

}  // namespace consoledb
