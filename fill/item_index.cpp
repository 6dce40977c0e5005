#include "fill/item_index.h"

#include "consoledb/tree_walk.h"

namespace consoledb {

ItemIndex::ItemIndex(const CTreeCtrl& tree) {
  walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, auto) {
    items_.try_emplace(tree.GetItemData(item), item);
    return false;
  });
}

HTREEITEM ItemIndex::find(int data) const {
  const auto found = items_.find(data);
  return found != items_.end() ? found->second : nullptr;
}

}  // namespace consoledb
