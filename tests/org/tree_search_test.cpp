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
  const HTREEITEM last = add(second, 2147483647);

  const ItemIndex index(tree);
  struct Case {
    int data;
    HTREEITEM found;
  };
  for (const Case& c : {Case{1, first}, {2, inner}, {-3, deepest}, {2147483647, last}, {4, nullptr}}) {
    EXPECT_EQ(find_item_by_data(tree, tree.GetRootItem(), c.data), c.found) << c.data;
    EXPECT_EQ(index.find(c.data), c.found) << c.data;
  }
  EXPECT_EQ(find_item_by_data(tree, second, 2), second);
  EXPECT_EQ(find_item_by_data(tree, second, 1), nullptr);
  EXPECT_EQ(find_item_by_data(tree, nullptr, 1), nullptr);
  EXPECT_EQ(ItemIndex(ui::MemoryTree()).find(0), nullptr);
}

}  // namespace
}  // namespace consoledb::org
