#include "consoledb/org.h"
#include "org/dep_walk.h"
#include "org/tree_items.h"
#include "session/account_scope.h"
#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


void dlg_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  guarded("Console!CSelectDepUserDlg::InsertDep   error:%d\n", [&] {
    org::insert_departments(tree, parent, parentDepId,
                            {.log = "Console!CSelectDepUserDlg::InsertDep  ",
                             .exception = "Console!CSelectDepUserDlg::InsertDep   error:%d\n",
                             .append =
                                 [&](HTREEITEM above, const char* name, int id) {
                                   CString label;
                                   label.Format("%s 部门", name);
                                   return org::append_item(*tree, above, label.GetString(), org::image::department, id);
                                 },
                             .insert_clients = [&](HTREEITEM item, int id) { dlg_insert_usr(tree, item, id); }});
  });
}

void dlg_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId) noexcept {
  guarded("Console!CSelectDepUserDlg::InsertUser   error:%d\n", [&] {
    const RedrawPause pause(required(tree));
    constexpr FailureLog log = "Console!CSelectDepUserDlg::InsertUser  ";
    Rows rows =
        sees_every_department()
            ? query(
                  main_db(), log,
                  "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where Clientstate>0 and DepNameID=%d",
                  depId)
            : query(
                  main_db(), log,
                  "SELECT UserName,PcName,HDID,Clientstate,IP FROM QD_client_Info WHERE Clientstate>0 and DepNameID=%d "
                  "and DepNameID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)",
                  depId, global_db.accountId);
    for (const Row& row : rows) {
      CString label;
      label.Format("%s#%s;", row.text(0), row.text(4));
      org::append_item(*tree, parent, label.GetString(), org::client_image(row.integer(3)), row.integer(2));
    }
  });
}

}  // namespace consoledb
