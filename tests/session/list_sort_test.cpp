#include <gmock/gmock.h>

#include <array>

#include "consoledb/lists.h"
#include "control_kinds.h"

namespace consoledb {
namespace {

using list_sort::as_integers, list_sort::as_texts, list_sort::as_times_of_day;
using testing::ElementsAre;

constexpr int ascending = 0;
constexpr int descending = 1;

template <class Kind>
class ListSort : public testing::Test {
 protected:
  /// Fills the list's column 1; column 0 numbers the rows from 0, data are 1, 2 …
  void fill(const std::vector<std::string>& texts) {
    list.DeleteAllItems();
    for (int row = 0; const std::string& text : texts) {
      list.InsertItem(row, std::to_string(row).c_str());
      list.SetItemText(row, 1, text.c_str());
      list.SetItemData(row, row + 1);
      ++row;
    }
  }
  bool sort(int column, int type, int direction) {
    EXPECT_EQ(SetListSortRule(column, type, direction), 0);
    return list.SortItems(ListCompareProc, itself);
  }
  std::vector<std::string> column(int index) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.emplace_back(list.GetItemText(row, index).view());
    return texts;
  }

  Kind kind;
  decltype(Kind::list)& list = kind.list;
  const std::intptr_t itself = reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&list));
};
TYPED_TEST_SUITE(ListSort, test::ControlKinds);

TYPED_TEST(ListSort, FollowsTheRule) {
  struct Case {
    int type, direction;
    std::vector<std::string> texts, sorted;
  };
  const Case cases[] = {
      {as_texts, ascending, {"b", "10", "", "9", "a"}, {"", "10", "9", "a", "b"}},
      {as_texts, ascending, {"阿", "z", "慭", "\x7f"}, {"z", "\x7f", "慭", "阿"}},  // 91 5C, B0 A2
      {as_texts, -1, {"a", "c", "b"}, {"c", "b", "a"}},
      {2, ascending, {"9", "10"}, {"10", "9"}},
      {as_integers, ascending, {"10", "9", "abc", "-1", " 8x"}, {"-1", "abc", " 8x", "9", "10"}},
      {as_integers, descending, {"-2147483648", "0", "2147483647"}, {"2147483647", "0", "-2147483648"}},
      {as_times_of_day, ascending, {"10点05分", "9点59分", "x"}, {"x", "9点59分", "10点05分"}},
      {as_times_of_day, ascending, {"0点1分", "23", "23点", "23点分"}, {"23", "23点", "23点分", "0点1分"}},
      {as_times_of_day, descending, {"8点30分", "8点 31", "8点029分"}, {"8点 31", "8点30分", "8点029分"}},
      {as_integers, ascending, {}, {}},
  };
  for (const auto& [type, direction, texts, sorted] : cases) {
    this->fill(texts);
    EXPECT_TRUE(this->sort(1, type, direction));
    EXPECT_EQ(this->column(1), sorted) << "type " << type;
  }
}

TYPED_TEST(ListSort, RowsMoveWholeAndAreKnownByTheirData) {
  this->fill({"b", "a", "b", "a"});
  this->list.SelectItem(1, true);
  this->list.SetCheck(2, true);
  for (const int column : {1, 3, -1}) {  // there is only the first of these
    this->sort(column, as_texts, ascending);
    EXPECT_THAT(this->column(0), ElementsAre("1", "3", "0", "2"));
  }
  EXPECT_EQ(this->list.GetItemData(1), 4);
  EXPECT_EQ(this->list.GetNextSelectedItem(-1), 0);
  EXPECT_TRUE(this->list.GetCheck(3));

  // Shared data stand for the first row that has them.
  this->fill({"b", "c", "a"});
  this->list.SetItemData(2, 1);
  this->sort(1, as_texts, ascending);
  EXPECT_THAT(this->column(1), ElementsAre("b", "a", "c"));
}

TYPED_TEST(ListSort, DifferencesAreHeldByAnInt) {
  this->fill({"2147483647", "-2", "8点30分", "-35791394点-59分"});
  constexpr int missing = 99;  // has no text
  const std::array<int, 5> cases[] = {
      {as_integers, ascending, 1, 2, 2147483647},
      {as_integers, descending, 2, 1, 2147483647},
      {as_integers, ascending, 2, 3, -10},
      {as_times_of_day, ascending, 3, 1, 510},
      {as_times_of_day, ascending, 3, 4, 2147483647},
      {as_times_of_day, ascending, 3, missing, 510},
  };
  for (const auto& [type, direction, first, second, difference] : cases) {
    SetListSortRule(1, type, direction);
    EXPECT_EQ(ListCompareProc(first, second, this->itself), difference) << first << " and " << second;
  }
  EXPECT_EQ(ListCompareProc(1, 2, 0), 0);
}

}  // namespace
}  // namespace consoledb
