/// @file
/// What every implementation of the control sinks does. A kind of controls takes part by a factory: it makes the
/// sinks and reads back what they show.

#include <gmock/gmock.h>

#include "control_kinds.h"
#include "platform/local_time.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::ui {
namespace {

template <class Kind>
class Controls : public testing::Test {
 protected:
  Kind c;
};
TYPED_TEST_SUITE(Controls, test::ControlKinds);

TYPED_TEST(Controls, TreeKeepsItemsInOrder) {
  CTreeCtrl& tree = this->c.tree;
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  const HTREEITEM first = tree.InsertItem("总部(1/2)", 1, 1, nullptr);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the platform defines its root so
  auto* const platform_root = reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(-0x10000));
  const HTREEITEM second = tree.InsertItem("", 3, 2, platform_root);
  const HTREEITEM child = tree.InsertItem("慭镕", 2, 2, first);
  const HTREEITEM last = tree.InsertItem("last", 3, 3, first);

  EXPECT_EQ(tree.GetRootItem(), first);
  EXPECT_EQ(tree.GetNextSiblingItem(first), second);
  EXPECT_EQ(tree.GetNextSiblingItem(second), nullptr);
  EXPECT_EQ(tree.GetChildItem(first), child);
  EXPECT_EQ(tree.GetNextSiblingItem(child), last);
  EXPECT_EQ(tree.GetParentItem(last), first);
  EXPECT_EQ(tree.GetParentItem(first), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(first));
  EXPECT_FALSE(tree.ItemHasChildren(second));
  EXPECT_EQ(this->c.text(first), "总部(1/2)");
  EXPECT_EQ(this->c.text(second), "");
  EXPECT_EQ(this->c.text(child), "慭镕");
  EXPECT_EQ(this->c.image(second), 3);
  EXPECT_EQ(this->c.selected_image(second), 2);
  EXPECT_EQ(tree.GetItemData(first), 0);
}

TYPED_TEST(Controls, TreeItemsChange) {
  CTreeCtrl& tree = this->c.tree;
  const HTREEITEM top = tree.InsertItem("a", 1, 1, nullptr);
  const HTREEITEM child = tree.InsertItem("b", 1, 1, top);
  for (const int data : {1, -1, 2147483647, -2147483647 - 1}) {
    EXPECT_TRUE(tree.SetItemData(child, data));
    EXPECT_EQ(tree.GetItemData(child), std::intptr_t{data});
  }
  EXPECT_TRUE(tree.SetItemText(child, "\x91"));  // a lone lead byte must only not crash
  EXPECT_TRUE(tree.SetItemText(child, "新"));
  EXPECT_TRUE(tree.SetItemImage(child, 2, 2));
  EXPECT_EQ(this->c.text(child), "新");
  EXPECT_EQ(this->c.image(child), 2);
  EXPECT_EQ(this->c.selected_image(child), 2);
  EXPECT_FALSE(tree.GetCheck(child));
  EXPECT_TRUE(tree.SetCheck(child, true));
  EXPECT_TRUE(tree.GetCheck(child));
  EXPECT_FALSE(tree.GetCheck(top));
  EXPECT_TRUE(tree.SetCheck(child, false));
  EXPECT_FALSE(tree.GetCheck(child));
}

TYPED_TEST(Controls, TreeSelectsExpandsAndEmpties) {
  CTreeCtrl& tree = this->c.tree;
  const HTREEITEM top = tree.InsertItem("a", 1, 1, nullptr);
  const HTREEITEM child = tree.InsertItem("b", 1, 1, top);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_FALSE(this->c.expanded(top));
  EXPECT_TRUE(tree.Expand(top));
  EXPECT_TRUE(this->c.expanded(top));
  EXPECT_TRUE(tree.SelectItem(child));
  EXPECT_TRUE(tree.SelectDropTarget(child));
  EXPECT_EQ(tree.GetSelectedItem(), child);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_NE(tree.InsertItem("again", 1, 1, nullptr), nullptr);
}

TYPED_TEST(Controls, ListKeepsRowsAndColumns) {
  CListCtrl& list = this->c.list;
  EXPECT_EQ(list.InsertItem(0, "1"), 0);
  EXPECT_EQ(list.InsertItem(0, "2"), 0);
  EXPECT_EQ(list.InsertItem(1, "3"), 1);
  EXPECT_EQ(list.InsertItem(99, "4"), 3);
  EXPECT_EQ(list.InsertItem(-1, "x"), -1);
  EXPECT_EQ(list.GetItemCount(), 4);
  const char* texts[] = {"2", "3", "1", "4"};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(list.GetItemText(row, 0), texts[row]);

  EXPECT_TRUE(list.SetItemText(1, 2, "慭"));
  EXPECT_TRUE(list.SetItemText(1, 0, "三"));
  EXPECT_EQ(list.GetItemText(1, 0), "三");
  EXPECT_EQ(list.GetItemText(1, 1), "");
  EXPECT_EQ(list.GetItemText(1, 2), "慭");
  const std::string long_text(65536, 'x');
  EXPECT_TRUE(list.SetItemText(0, 1, long_text.c_str()));
  EXPECT_EQ(list.GetItemText(0, 1), long_text.c_str());
  EXPECT_FALSE(list.SetItemText(4, 0, "x"));
  EXPECT_FALSE(list.SetItemText(-1, 0, "x"));
  EXPECT_EQ(list.GetItemText(4, 0), "");

  CString heading = "kept";
  EXPECT_TRUE(list.GetColumnText(1, &heading));
  EXPECT_EQ(heading, "名称");
  EXPECT_FALSE(list.GetColumnText(3, &heading));
  EXPECT_FALSE(list.GetColumnText(-1, &heading));
}

TYPED_TEST(Controls, ListRowsAreFoundSelectedAndDeleted) {
  CListCtrl& list = this->c.list;
  for (int row = 0; row < 4; ++row) {
    list.InsertItem(row, "");
    EXPECT_TRUE(list.SetItemData(row, row == 3 ? -1 : row % 2));
  }
  EXPECT_EQ(list.GetItemData(3), -1);
  EXPECT_EQ(list.FindItemByData(1), 1);
  EXPECT_EQ(list.FindItemByData(-1), 3);
  EXPECT_EQ(list.FindItemByData(7), -1);
  EXPECT_FALSE(list.SetItemData(4, 1));

  EXPECT_EQ(list.GetNextSelectedItem(-1), -1);
  this->c.select_row(1);
  this->c.select_row(3);
  EXPECT_EQ(list.GetNextSelectedItem(-1), 1);
  EXPECT_EQ(list.GetNextSelectedItem(1), 3);
  EXPECT_EQ(list.GetNextSelectedItem(3), -1);

  EXPECT_TRUE(list.SetCheck(2, true));
  EXPECT_TRUE(list.GetCheck(2));
  EXPECT_FALSE(list.GetCheck(1));
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_TRUE(list.GetCheck(1));
  EXPECT_EQ(list.GetNextSelectedItem(-1), 0);
  EXPECT_FALSE(list.DeleteItem(3));
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

TYPED_TEST(Controls, CheckListKeepsChecksInCells) {
  CXListCtrl& list = this->c.check_list;
  EXPECT_EQ(list.InsertItem(0, "后"), 0);
  EXPECT_EQ(list.InsertItem(0, "前"), 0);
  list.SetItemText(1, 1, "文");
  list.SetItemData(1, -7);
  list.SetCheckbox(1, 2, 1);
  list.SetCheckbox(0, 2, 0);
  list.SetCheckbox(0, 0, 1);
  EXPECT_EQ(this->c.check_rows(), 2);
  EXPECT_EQ(this->c.check_text(0, 0), "前");
  EXPECT_EQ(this->c.check_text(1, 0), "后");
  EXPECT_EQ(this->c.check_text(1, 1), "文");
  EXPECT_EQ(this->c.check_state(1, 2), 1);
  EXPECT_EQ(this->c.check_state(0, 2), 0);
  EXPECT_EQ(this->c.check_state(0, 0), 1);
  EXPECT_EQ(this->c.check_state(0, 1), -1);
  EXPECT_EQ(this->c.check_data(1), -7);
  list.DeleteAllItems();
  EXPECT_EQ(this->c.check_rows(), 0);
}

TYPED_TEST(Controls, ComboKeepsEntries) {
  CComboBox& combo = this->c.combo;
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_EQ(combo.AddString("一"), 0);
  EXPECT_EQ(combo.AddString(""), 1);
  EXPECT_TRUE(combo.SetItemData(0, -5));
  EXPECT_FALSE(combo.SetItemData(2, 1));
  EXPECT_EQ(combo.GetItemData(0), -5);
  EXPECT_EQ(combo.GetItemData(1), 0);
  EXPECT_EQ(combo.GetItemData(2), -1);
  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.SetCurSel(-1), -1);
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_EQ(this->c.combo_text(0), "一");
  combo.ResetContent();
  EXPECT_EQ(this->c.combo_count(), 0);
}

TYPED_TEST(Controls, FieldsKeepTheirValues) {
  EXPECT_EQ(this->c.button.GetCheck(), 0);
  this->c.button.SetCheck(1);
  EXPECT_EQ(this->c.button.GetCheck(), 1);
  this->c.address.SetAddress(0xC0A80101);
  EXPECT_EQ(this->c.shown_address(), 0xC0A80101);
}

TYPED_TEST(Controls, SuspendedRedrawKeepsWhatIsDone) {
  this->c.list.SetRedraw(false);
  this->c.list.SetRedraw(false);
  this->c.list.InsertItem(0, "a");
  this->c.list.SetRedraw(true);
  this->c.list.InsertItem(0, "b");
  this->c.list.SetRedraw(true);
  EXPECT_EQ(this->c.list.GetItemCount(), 2);
}

TEST(MemoryControlsOnly, HandlesOfOtherTreesAreRefused) {
  MemoryTree tree;
  MemoryTree other;
  const HTREEITEM foreign = other.InsertItem("x", 1, 1, nullptr);
  EXPECT_EQ(tree.InsertItem("y", 1, 1, foreign), nullptr);
  EXPECT_FALSE(tree.SetItemText(foreign, "y") || tree.SetItemData(foreign, 1) || tree.SetItemImage(foreign, 2, 2) ||
               tree.SetCheck(foreign, true) || tree.GetCheck(foreign) || tree.SelectItem(foreign) ||
               tree.SelectDropTarget(foreign) || tree.Expand(foreign) || tree.ItemHasChildren(foreign));
  EXPECT_EQ(tree.GetChildItem(foreign), nullptr);
  EXPECT_EQ(tree.GetNextSiblingItem(foreign), nullptr);
  EXPECT_EQ(tree.GetParentItem(foreign), nullptr);
  EXPECT_EQ(other.GetItemText(foreign), "x");
}

TEST(MemoryControlsOnly, AMillionRowsGoInAtTheTop) {
  MemoryList list({"", ""});
  const std::int64_t start = platform::steady_milliseconds();
  for (int row = 0; row < 1'000'000; ++row) list.InsertItem(0, "x");
  EXPECT_EQ(list.GetItemCount(), 1'000'000);
  EXPECT_LT(platform::steady_milliseconds() - start, 20'000);  // seconds where it is linear, hours where it is not
}

TEST(MemoryControlsOnly, RepaintOnceAndOnlyWhenSomethingChanged) {
  MemoryList list({""});
  list.SetRedraw(false);
  list.SetRedraw(true);
  EXPECT_EQ(list.redraw().repaints(), 0);
  list.SetRedraw(false);
  list.InsertItem(0, "a");
  list.InsertItem(0, "b");
  list.SetRedraw(true);
  EXPECT_EQ(list.redraw().repaints(), 1);
}

}  // namespace
}  // namespace consoledb::ui
