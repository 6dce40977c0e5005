#pragma once

/// @file
/// Walking a tree control in display order.

#include <span>
#include <vector>

#include "consoledb/controls.h"

namespace consoledb {

/// Visits `start`, its following siblings and all that is below them, depth first, as they are displayed. Trees may
/// be thousands of levels deep, so the way back up is kept here and not on the call stack.
/// `visit` is called with an item and the items above it up to `start`'s level, the nearest last; it returns true to
/// end the walk there.
/// @return the item at which the walk was ended, null where it went through.
template <class Tree, class Visit>
HTREEITEM walk_tree(const Tree& tree, HTREEITEM start, Visit visit) {
  std::vector<HTREEITEM> above;
  HTREEITEM item = start;
  while (item != nullptr) {
    if (visit(item, std::span<const HTREEITEM>(above))) return item;
    if (tree.ItemHasChildren(item)) {
      above.push_back(item);
      item = tree.GetChildItem(item);
    } else {
      item = tree.GetNextSiblingItem(item);
    }
    while (item == nullptr && !above.empty()) {
      item = tree.GetNextSiblingItem(above.back());
      above.pop_back();
    }
  }
  return nullptr;
}

}  // namespace consoledb
