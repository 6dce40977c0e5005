#include "fill/tree.h"

#include <stdexcept>

namespace consoledb {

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

}  // namespace consoledb
