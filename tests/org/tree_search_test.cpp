#include "org/tree_search.h"

#include <gtest/gtest.h>

#include "ui/memory/tree.h"

namespace consoledb::org {
namespace {

TEST(TreeSearch, TheFirstInDisplayOrderCounts) {
  ui::MemoryTree tree;
  const auto add = [&](HTREEITEM parent, int data) {
    const HTREEITEM item = tree.InsertItem("", 1, 1, parent);
    tree.SetItemData(item, data);
    return item;
  };
  const HTREEITEM first = add(nullptr, 1);
  const HTREEITEM inner = add(first, 2);
  const HTREEITEM deepest = add(inner, -3);
  const HTREEITEM second = add(nullptr, 2);
  add(second, -3);

  const ItemIndex index(tree);
  for (const auto& [data, found] : {std::pair{1, first}, {2, inner}, {-3, deepest}, {4, HTREEITEM{}}}) {
    EXPECT_EQ(find_item_by_data(tree, tree.GetRootItem(), data), found) << data;
    EXPECT_EQ(index.find(data), found) << data;
  }
  EXPECT_EQ(find_item_by_data(tree, second, 2), second);
  EXPECT_EQ(find_item_by_data(tree, second, 1), nullptr);
  EXPECT_EQ(find_item_by_data(tree, nullptr, 1), nullptr);
}

}  // namespace
}  // namespace consoledb::org
