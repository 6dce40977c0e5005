#include <gtest/gtest.h>

#include "consoledb/lists.h"
#include "tests/support/win32/win32_controls.h"

namespace consoledb {
namespace {

TEST(PlatformsOwnSort, TakesTheComparisonAsItIs) {
  constexpr int rows = 1'000;
  test::Win32Controls controls;
  auto& list = controls.list;
  for (int row = 0; row < rows; ++row) {
    list.InsertItem(row, std::to_string(row * 7919 % rows).c_str());
    list.SetItemData(row, row + 1);
  }
  SetListSortRule(0, list_sort::as_integers, 1);
  const PFNLVCOMPARE compare = ListCompareProc;
  const auto itself = reinterpret_cast<WPARAM>(static_cast<CListCtrl*>(&list));
  EXPECT_NE(list.window.send(LVM_SORTITEMS, itself, reinterpret_cast<LPARAM>(compare)), 0);
  for (int row = 0; row < rows; ++row) EXPECT_EQ(list.GetItemText(row, 0), std::to_string(rows - 1 - row).c_str());
}

}  // namespace
}  // namespace consoledb
