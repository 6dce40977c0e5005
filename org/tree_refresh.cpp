#include "consoledb/org.h"
#include "fill/control.h"
#include "fill/item_index.h"
#include "org/client_item.h"
#include "org/dep_count.h"
#include "query/query.h"

namespace consoledb {
namespace {

/// @return whether all client states were read.
bool refresh_client_images(CTreeCtrl& tree, const ItemIndex& items) {
  Rows rows =
      query(main_db(), "Console!CClientTreeCtrl::BrushState()  ", "select HDID,Clientstate from QD_client_Info");
  for (const auto& [hdid, state] : rows.as<int, int>()) {
    const HTREEITEM item = items.find(hdid);
    const int image = org::client_image(state);
    if (item != nullptr) tree.SetItemImage(item, image, image);
  }
  return rows.ok();
}

void refresh_department_labels(CTreeCtrl& tree, const ItemIndex& items) {
  std::vector<int> ids;
  std::vector<CString> names;
  {
    Rows rows = query(main_db(), "Console!CClientTreeCtrl::BrushState()1  ",
                      "Select ID,DepName,ParentsDepID from QD_sys_DepartMent ");
    for (const auto& [id, name] : rows.as<int, Text>()) {
      ids.push_back(id);
      names.emplace_back(name);
    }
    if (!rows.ok()) return;
  }
  org::DepartmentCounter counter(ids);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const HTREEITEM item = items.find(ids[i]);
    if (item == nullptr) continue;
    tree.SetItemText(item, org::department_label(names[i], counter.count(ids[i])).GetString());
  }
}

}  // namespace

void refreshtree(CTreeCtrl* tree) noexcept {
  fill_control(tree, "Console!CClientTreeCtrl::BrushState()   error:%d\n", [&](CTreeCtrl& control) {
    const ItemIndex items(control);
    if (refresh_client_images(control, items)) refresh_department_labels(control, items);
  });
}

}  // namespace consoledb
