#include "consoledb/clientsvc.h"
#include "org/plain_tree.h"

namespace consoledb {

void update_dept_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept {
  org::insert_plain_departments(tree, parent, depId, "Console!CSecLayoutAddDlg::InsertDep  ");
}

void update_user_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept {
  org::insert_plain_clients(tree, parent, depId, org::names_alone, "Console!CFileDispatchAddDlg::InsertUser  ");
}

}  // namespace consoledb
