/// @file
/// What every implementation of the control sinks does.

#include <gmock/gmock.h>

#include <array>

#include "control_kinds.h"
#include "tests/support/list_text.h"
#include "tests/support/tree_text.h"

namespace consoledb::ui {
namespace {

using testing::ElementsAre;

template <class Kind>
class Controls : public testing::Test {
 protected:
  Kind controls;
};
TYPED_TEST_SUITE(Controls, test::ControlKinds);

TYPED_TEST(Controls, TreeItemsStandInOrderAndChange) {
  auto& tree = this->controls.tree;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the platform defines its root so
  auto* const platform_root = reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(-0x10000));
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  const HTREEITEM first = tree.InsertItem("总部(1/2)", 1, 1, nullptr);
  tree.InsertItem("", 3, 3, platform_root);
  const HTREEITEM child = tree.InsertItem("慭镕", 2, 2, first);
  const HTREEITEM last = tree.InsertItem("last", 3, 3, first);
  EXPECT_THAT(test::lines(tree), ElementsAre("总部(1/2)#1:0", ".慭镕#2:0", ".last#3:0", "#3:0"));
  EXPECT_THAT((std::array{tree.GetParentItem(last), tree.GetParentItem(first)}), ElementsAre(first, nullptr));

  EXPECT_TRUE(tree.SetItemText(child, "\x91")) << "a lone lead byte must only not crash";
  EXPECT_TRUE(tree.SetItemText(child, "新") && tree.SetItemImage(child, 1, 2));
  EXPECT_THAT((std::array{tree.GetItemImage(child), tree.GetSelectedItemImage(child)}), ElementsAre(1, 2));
  EXPECT_TRUE(tree.SetItemData(child, -2147483647 - 1) && tree.SetItemData(last, 2147483647));
  EXPECT_TRUE(tree.SetItemImage(child, 3, 3));
  EXPECT_THAT(test::lines(tree), ElementsAre("总部(1/2)#1:0", ".新#3:-2147483648", ".last#3:2147483647", "#3:0"));
}

TYPED_TEST(Controls, TreeItemsAreCheckedExpandedAndSelected) {
  auto& tree = this->controls.tree;
  const HTREEITEM top = tree.InsertItem("a", 1, 1, nullptr);
  const HTREEITEM child = tree.InsertItem("b", 1, 1, top);
  EXPECT_FALSE(tree.GetCheck(child) || tree.IsExpanded(top) || tree.GetSelectedItem() != nullptr);
  EXPECT_TRUE(tree.SetCheck(child, true) && tree.GetCheck(child) && !tree.GetCheck(top));
  EXPECT_TRUE(tree.SetCheck(child, false) && !tree.GetCheck(child));
  EXPECT_TRUE(tree.Expand(top) && tree.IsExpanded(top));
  EXPECT_TRUE(tree.SelectItem(child) && tree.SelectDropTarget(top));
  EXPECT_EQ(tree.GetSelectedItem(), child);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TYPED_TEST(Controls, ListKeepsRowsAndColumns) {
  auto& list = this->controls.list;
  std::vector<int> places;
  for (const auto& [row, text] : {std::pair(0, "1"), {0, "2"}, {1, "3"}, {99, "4"}, {-1, "x"}})
    places.push_back(list.InsertItem(row, text));
  EXPECT_THAT(places, ElementsAre(0, 0, 1, 3, -1));
  const std::string text(65536, 'x');
  EXPECT_TRUE(list.SetItemText(1, 2, "慭") && list.SetItemText(1, 0, "三") && list.SetItemText(0, 1, text.c_str()));
  EXPECT_TRUE(list.SetItemData(3, -1));
  EXPECT_FALSE(list.SetItemText(4, 0, "x") || list.SetItemText(-1, 0, "x") || list.SetItemData(4, 1));
  EXPECT_THAT(test::rows(list), ElementsAre("2|" + text + "|#0", "三||慭#0", "1||#0", "4||#-1"));
  EXPECT_EQ(list.GetItemText(4, 0), "");
  CString heading;
  EXPECT_TRUE(list.GetColumnText(1, &heading));
  EXPECT_FALSE(list.GetColumnText(3, &heading) || list.GetColumnText(-1, &heading));
  EXPECT_EQ(heading, "名称");
}

TYPED_TEST(Controls, ListRowsAreFoundSelectedAndDeleted) {
  auto& list = this->controls.list;
  for (const int data : {0, 1, 0, -1}) list.SetItemData(list.InsertItem(99, ""), data);
  EXPECT_EQ(list.GetNextSelectedItem(-1), -1);
  EXPECT_THAT((std::array{list.FindItemByData(0), list.FindItemByData(-1), list.FindItemByData(7)}),
              ElementsAre(0, 3, -1));
  list.SelectItem(1, true);
  list.SelectItem(3, true);
  EXPECT_THAT((std::array{list.GetNextSelectedItem(-1), list.GetNextSelectedItem(1), list.GetNextSelectedItem(3)}),
              ElementsAre(1, 3, -1));
  EXPECT_TRUE(list.SetCheck(2, true) && list.GetCheck(2) && !list.GetCheck(1));
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_TRUE(list.GetCheck(1));
  EXPECT_EQ(list.GetNextSelectedItem(-1), 0);
  EXPECT_FALSE(list.DeleteItem(3));
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

TYPED_TEST(Controls, CheckListKeepsChecksInCells) {
  auto& list = this->controls.check_list;
  EXPECT_EQ(list.InsertItem(0, "后") + list.InsertItem(0, "前"), 0);
  list.SetItemText(1, 1, "文");
  list.SetItemData(1, -7);
  list.SetCheckbox(1, 2, 0);
  list.SetItemText(1, 2, "监控");
  list.SetCheckbox(1, 2, 1);
  list.SetItemText(0, 2, "监控");
  list.SetCheckbox(0, 2, 0);
  list.SetCheckbox(0, 0, 1);
  EXPECT_THAT((std::array{list.GetItemText(0, 0), list.GetItemText(1, 0), list.GetItemText(1, 1),
                          list.GetItemText(0, 2), list.GetItemText(1, 2)}),
              ElementsAre("前", "后", "文", "监控", "监控"));
  EXPECT_THAT(
      (std::array{list.GetCheckbox(0, 0), list.GetCheckbox(0, 1), list.GetCheckbox(0, 2), list.GetCheckbox(1, 2)}),
      ElementsAre(1, -1, 0, 1));
  EXPECT_EQ(list.GetItemData(1), -7);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 0);
}

TYPED_TEST(Controls, ComboAndFieldsKeepTheirValues) {
  auto& combo = this->controls.combo;
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_THAT((std::array{combo.AddString("一"), combo.AddString("")}), ElementsAre(0, 1));
  EXPECT_TRUE(combo.SetItemData(0, -5) && !combo.SetItemData(2, 1));
  EXPECT_THAT((std::array{combo.GetItemData(0), combo.GetItemData(1), combo.GetItemData(2)}), ElementsAre(-5, 0, -1));
  for (const int selected : {1, -1}) {
    EXPECT_EQ(combo.SetCurSel(selected), selected);
    EXPECT_EQ(combo.GetCurSel(), selected);
  }
  EXPECT_EQ(combo.GetLBText(0), "一");
  combo.ResetContent();
  EXPECT_EQ(combo.GetCount(), 0);

  this->controls.button.SetCheck(1);
  EXPECT_EQ(this->controls.button.GetCheck(), 1);
  CDate day;
  this->controls.date.SetTime(CDate{2028, 2, 29});
  EXPECT_TRUE(this->controls.date.GetTime(&day));
  EXPECT_THAT((std::array{day.year, day.month, day.day}), ElementsAre(2028, 2, 29));
  this->controls.date.SetTime(std::nullopt);
  EXPECT_FALSE(this->controls.date.GetTime(&day));
  this->controls.address.SetAddress(0xC0A80101);
  EXPECT_EQ(this->controls.address.GetAddress(), 0xC0A80101);
}

TEST(MemoryControlsOnly, HandlesOfOtherTreesAreRefused) {
  MemoryTree tree;
  MemoryTree other;
  const HTREEITEM foreign = other.InsertItem("x", 1, 1, nullptr);
  EXPECT_EQ(tree.InsertItem("y", 1, 1, foreign), nullptr);
  EXPECT_FALSE(tree.SetItemText(foreign, "y") || tree.SetItemData(foreign, 1) || tree.SetItemImage(foreign, 2, 2) ||
               tree.SetCheck(foreign, true) || tree.GetCheck(foreign) || tree.SelectItem(foreign) ||
               tree.SelectDropTarget(foreign) || tree.Expand(foreign) || tree.ItemHasChildren(foreign) ||
               tree.GetChildItem(foreign) != nullptr || tree.GetNextSiblingItem(foreign) != nullptr ||
               tree.GetParentItem(foreign) != nullptr);
  EXPECT_THAT(test::lines(other), ElementsAre("x#1:0"));
}

TEST(MemoryControlsOnly, APauseInAPauseRepaintsOnceAndOnlyWhatChanged) {
  MemoryList list({"", ""});
  list.SetRedraw(false);
  list.SetRedraw(true);
  EXPECT_EQ(list.redraw().repaints(), 0) << "nothing changed";
  list.SetRedraw(false);
  list.SetRedraw(false);
  for (int row = 0; row < 3; ++row) list.InsertItem(0, "x");
  list.SetRedraw(true);
  EXPECT_EQ(list.redraw().repaints(), 0) << "the outer pause goes on";
  list.SetRedraw(true);
  EXPECT_EQ(list.redraw().repaints(), 1);
}

}  // namespace
}  // namespace consoledb::ui
