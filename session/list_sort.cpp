#include <algorithm>
#include <limits>
#include <string_view>

#include "consoledb/lists.h"
#include "query/guard.h"
#include "query/numbers.h"

namespace consoledb {
namespace {

struct SortRule {
  int column = 0;
  int type = list_sort::as_texts;
  bool descending = false;
};
SortRule sort_rule;

/// Minutes since midnight of a text of the form "%d点%d分", whose end may be missing; 0 for any other.
std::int64_t minutes_of_day(const char* text) {
  constexpr std::string_view hour_mark = "点";
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  text = read_int32(text, hours);
  if (text == nullptr || !std::string_view(text).starts_with(hour_mark)) return 0;
  if (read_int32(text + hour_mark.size(), minutes) == nullptr) return 0;
  return std::int64_t{hours} * 60 + minutes;
}

/// first - second, as far as an int holds it and its negation.
int difference(std::int64_t first, std::int64_t second) {
  constexpr std::int64_t most = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(first - second, -most, most));
}

int compare(const CString& first, const CString& second) {
  switch (sort_rule.type) {
    case list_sort::as_integers:
      return difference(to_int32(first.GetString()), to_int32(second.GetString()));
    case list_sort::as_times_of_day:
      return difference(minutes_of_day(first.GetString()), minutes_of_day(second.GetString()));
    default: {
      const int order = first.view().compare(second.view());  // by unsigned bytes
      return (order > 0) - (order < 0);
    }
  }
}

CString text_of(const CListCtrl& list, std::intptr_t data) {
  return list.GetItemText(list.FindItemByData(data), sort_rule.column);
}

}  // namespace

int SetListSortRule(int column, int type, int descending) noexcept {
  sort_rule = {column, type, descending != 0};
  return 0;
}

int ListCompareProc(std::intptr_t data1, std::intptr_t data2, std::intptr_t list) noexcept {
  return guarded_silently(0, [&] {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the platform's callback carries the list as a number
    const CListCtrl& rows = required(reinterpret_cast<const CListCtrl*>(list));
    const int d = compare(text_of(rows, data1), text_of(rows, data2));
    return sort_rule.descending ? -d : d;
  });
}

}  // namespace consoledb
