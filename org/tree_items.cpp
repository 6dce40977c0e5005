#include "org/tree_items.h"

#include <stdexcept>

namespace consoledb::org {

CString department_label(const char* name, const ClientCount& count) {
  CString label;
  label.Format("%s(%d/%d)", name, count.online, count.total);
  return label;
}

HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image) {
  const HTREEITEM item = tree.InsertItem(text, image, image, parent);
  if (item == nullptr) throw std::runtime_error("the tree refuses an item");
  return item;
}

HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image, int data) {
  const HTREEITEM item = append_item(tree, parent, text, image);
  tree.SetItemData(item, data);
  return item;
}

}  // namespace consoledb::org
