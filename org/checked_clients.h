#pragma once

#include "consoledb/tree_walk.h"

namespace consoledb::org {

/// Hands the number of each checked client below an item (null: in the whole tree) to `visit`, in display order. Items
/// are told by their numbers alone: those of departments stay at or below 1000, those of clients lie above.
template <class Visit>
void for_each_checked_client(const CTreeCtrl& tree, HTREEITEM above, Visit visit) {
  constexpr std::intptr_t last_department = 1000;
  walk_tree(tree, above != nullptr ? tree.GetChildItem(above) : tree.GetRootItem(), [&](HTREEITEM item, auto) {
    const std::intptr_t number = tree.GetItemData(item);
    if (number > last_department && tree.GetCheck(item)) visit(static_cast<int>(number));
    return false;
  });
}

}  // namespace consoledb::org
