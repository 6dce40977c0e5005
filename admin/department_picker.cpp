#include <algorithm>
#include <span>

#include "admin/account_departments.h"
#include "consoledb/admin.h"
#include "fill/control.h"
#include "fill/tree.h"
#include "org/dep_walk.h"

namespace consoledb {

void InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId, int* chosenIds) noexcept {
  constexpr FailureLog log = "Console!CSelectDepDlg::InsertDep ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    const std::span<const int, admin::department_limit> chosen(&required(chosenIds), admin::department_limit);
    org::insert_departments(parent, org::read_departments(main_db(), parentDepId, log),
                            {.log = log, .append = [&](HTREEITEM above, const org::Department& department) {
                               constexpr int image = 0;
                               const HTREEITEM item =
                                   append_item(control, above, department.name.GetString(), image, department.id);
                               if (std::ranges::find(chosen, department.id) != chosen.end())
                                 control.SetCheck(item, true);
                               return item;
                             }});
  });
}

}  // namespace consoledb
