#include "consoledb/org.h"
#include "org/dep_count.h"
#include "org/dep_walk.h"
#include "org/tree_items.h"
#include "session/account_scope.h"
#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


namespace {

/// Inserts the client of a row UserName,PcName,HDID,Clientstate,IP.
HTREEITEM insert_client(CTreeCtrl& tree, HTREEITEM parent, const Row& row, int label_mode) {
  CString label = row.text(0);
  if (label_mode == label_with_address) label.Format("%s (%s)", row.text(0), row.text(4));
  if (label.IsEmpty()) label = row.text(1);
  return org::append_item(tree, parent, label.GetString(), org::client_image(row.integer(3)), row.integer(2));
}

void insert_clients_of_department(CTreeCtrl& tree, HTREEITEM parent, int department, int label_mode, int select_hdid) {
  constexpr FailureLog log = "Console!CClientTreeCtrl::InsertUser  &global_db.";
  Rows rows =
      sees_every_department()
          ? query(main_db(), log,
                  "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=%d ORDER BY UserName",
                  department)
          : query(main_db(), log,
                  "SELECT UserName,PcName,HDID,Clientstate,IP FROM QD_client_Info WHERE DepNameID=%d and DepNameID in "
                  "(SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)   ORDER BY UserName",
                  department, global_db.accountId);
  for (const Row& row : rows) {
    const HTREEITEM item = insert_client(tree, parent, row, label_mode);
    if (row.integer(2) != select_hdid) continue;
    tree.SelectItem(item);
    tree.SelectDropTarget(item);
  }
}

}  // namespace

void clienttree_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId, int labelMode, int selectHdid) noexcept {
  guarded("Console!CClientTreeCtrl::InsertDep   error:%d\n", [&] {
    org::DepartmentCounter counter;
    org::insert_departments(
        tree, parent, parentDepId,
        {.log = "Console!CClientTreeCtrl::InsertDep  ",
         .exception = "Console!CClientTreeCtrl::InsertDep   error:%d\n",
         .append =
             [&](HTREEITEM above, const char* name, int id) {
               const CString label = org::department_label(name, counter.count(id));
               return org::append_item(*tree, above, label.GetString(), org::image::department, id);
             },
         .insert_clients = [&](HTREEITEM item,
                               int id) { clienttree_insert_usr(tree, item, id, labelMode, selectHdid); }});
  });
}

void clienttree_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId, int labelMode, int selectHdid) noexcept {
  guarded("Console!CClientTreeCtrl::InsertUser  &global_db.   error:%d\n", [&] {
    const RedrawPause pause(required(tree));
    insert_clients_of_department(*tree, parent, depId, labelMode, selectHdid);
  });
}

void show_nodep_usr(CTreeCtrl* tree, int labelMode) noexcept {
  guarded("Console!CUserTreeView::ShowNoDepUser()   error:%d\n", [&] {
    const RedrawPause pause(required(tree));
    Rows rows = query(main_db(), "Console!CUserTreeView::ShowNoDepUser()  ",
                      "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID Not in (Select "
                      "ID from QD_sys_DepartMent)");
    for (const Row& row : rows) insert_client(*tree, nullptr, row, labelMode);
  });
}

}  // namespace consoledb
