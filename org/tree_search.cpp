#include "org/tree_search.h"

#include "consoledb/tree_walk.h"

namespace consoledb::org {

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

}  // namespace consoledb::org
