#include "consoledb/clientsvc.h"
#include "org/plain_tree.h"

namespace consoledb {

void update_dept_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept {
  org::insert_plain_departments(tree, parent, depId, "Console!CSecLayoutAddDlg::InsertDep  ");
}

void update_user_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept {
  constexpr int names_alone = 0;
  org::insert_plain_clients(tree, parent, depId, names_alone, "Console!CFileDispatchAddDlg::InsertUser  ");
}

}  // namespace consoledb
