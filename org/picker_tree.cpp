#include "consoledb/org.h"
#include "fill/control.h"
#include "fill/tree.h"
#include "org/client_item.h"
#include "org/dep_walk.h"
#include "session/account_scope.h"

namespace consoledb {
namespace {

constexpr FailureLog clients_log = "Console!CSelectDepUserDlg::InsertUser  ";

/// The online clients of departments that the account may see.
Answers clients_of(std::span<const int> departments) {
  if (sees_every_department()) {
    return query_each(
        main_db(), clients_log,
        "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where Clientstate>0 and DepNameID=%d",
        departments, each);
  }
  return query_each(main_db(), clients_log,
                    "SELECT UserName,PcName,HDID,Clientstate,IP FROM QD_client_Info WHERE Clientstate>0 and "
                    "DepNameID=%d and DepNameID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)",
                    departments, each, global_db.accountId);
}

void append_clients(CTreeCtrl& tree, HTREEITEM parent, Answer& clients) noexcept {
  guarded(clients_log, [&] {
    for (const auto& [user, pc, hdid, state, address] : clients.as<Text, Text, int, int, Text>()) {
      CString label;
      label.Format("%s#%s;", user, address);
      append_item(tree, parent, label.GetString(), org::client_image(state), hdid);
    }
  });
}

}  // namespace

void dlg_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  constexpr FailureLog log = "Console!CSelectDepUserDlg::InsertDep  ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    const std::vector<org::Department> departments = org::read_departments(main_db(), parentDepId, log);
    org::insert_departments(
        parent, departments,
        {.log = log,
         .append =
             [&](HTREEITEM above, const org::Department& department) {
               CString label;
               label.Format("%s 部门", department.name.GetString());
               return append_item(control, above, label.GetString(), org::image::department, department.id);
             },
         .clients = clients_of,
         .append_clients = [&](HTREEITEM item, Answer& clients) { append_clients(control, item, clients); }});
  });
}

void dlg_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId) noexcept {
  fill_control(tree, clients_log, [&](CTreeCtrl& control) {
    const std::array department{depId};
    for (Answer& clients : clients_of(department)) append_clients(control, parent, clients);
  });
}

}  // namespace consoledb
