#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consoledb/tree_walk.h"
#include "ui/memory/tree.h"

namespace consoledb::test {

/// A tree's items in display order: a "." for each level above, the text, "#" image ":" data.
inline std::vector<std::string> lines(const auto& tree) {
  std::vector<std::string> lines;
  walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, auto above) {
    EXPECT_EQ(tree.GetItemImage(item), tree.GetSelectedItemImage(item));
    lines.push_back(std::string(above.size(), '.') + tree.GetItemText(item).GetString() + "#" +
                    std::to_string(tree.GetItemImage(item)) + ":" + std::to_string(tree.GetItemData(item)));
    return false;
  });
  return lines;
}

}  // namespace consoledb::test
