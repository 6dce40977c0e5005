#include "org/tree_search.h"

#include <vector>

namespace consoledb::org {
namespace {

/// Visits items in display order until `visit` returns true. Trees may be thousands of levels deep, so the way
/// back up is kept here and not on the call stack.
template <class Visit>
HTREEITEM walk(const CTreeCtrl& tree, HTREEITEM start, Visit visit) {
  std::vector<HTREEITEM> parents;
  HTREEITEM item = start;
  while (item != nullptr) {
    if (visit(item)) return item;
    if (tree.ItemHasChildren(item)) {
      parents.push_back(item);
      item = tree.GetChildItem(item);
    } else {
      item = tree.GetNextSiblingItem(item);
    }
    while (item == nullptr && !parents.empty()) {
      item = tree.GetNextSiblingItem(parents.back());
      parents.pop_back();
    }
  }
  return nullptr;
}

}  // namespace

HTREEITEM find_item_by_data(const CTreeCtrl& tree, HTREEITEM start, int data) {
  return walk(tree, start, [&](HTREEITEM item) { return tree.GetItemData(item) == data; });
}

ItemIndex::ItemIndex(const CTreeCtrl& tree) {
  walk(tree, tree.GetRootItem(), [&](HTREEITEM item) {
    items_.try_emplace(tree.GetItemData(item), item);
    return false;
  });
}

HTREEITEM ItemIndex::find(int data) const {
  const auto found = items_.find(data);
  return found != items_.end() ? found->second : nullptr;
}

}  // namespace consoledb::org
