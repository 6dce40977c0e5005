#include "console/list_commands.h"

#include <algorithm>
#include <string_view>

#include "console/connection.h"
#include "consoledb/lists.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

int column_of(const ui::MemoryList& list, const std::string& heading) {
  std::string known;
  CString text;
  for (int column = 0; list.GetColumnText(column, &text); ++column) {
    const std::string name = ui::to_utf8(text);
    if (name == heading) return column;
    known += (known.empty() ? "" : ", ") + name;
  }
  throw Failure("there is no column \"" + heading + "\"; there are: " + known);
}

/// Of a size that the module's comparison reads.
bool is_number(std::string_view text) {
  constexpr std::size_t most_digits = 9;
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.size() <= most_digits &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "H点M分", or what stands in its place where a program still runs.
bool is_time_of_day(std::string_view text) {
  constexpr std::string_view hour_mark = "点";
  constexpr std::string_view minute_mark = "分";
  if (text == "正在运行") return true;
  const std::size_t hours = text.find(hour_mark);
  if (hours == std::string_view::npos || !text.ends_with(minute_mark)) return false;
  const std::string_view minutes = text.substr(hours + hour_mark.size());
  return is_number(text.substr(0, hours)) && is_number(minutes.substr(0, minutes.size() - minute_mark.size()));
}

int sort_type(const ui::MemoryList& list, int column) {
  const auto all_are = [&](bool (*form)(std::string_view)) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (!form(ui::to_utf8(list.GetItemText(row, column)))) return false;
    }
    return true;
  };
  if (all_are(is_number)) return list_sort::as_integers;
  return all_are(is_time_of_day) ? list_sort::as_times_of_day : list_sort::as_texts;
}

}  // namespace

void sort_list(ui::MemoryList& list, const std::string& heading, bool descending) {
  const int column = column_of(list, heading);
  SetListSortRule(column, sort_type(list, column), descending ? 1 : 0);
  list.SortItems(ListCompareProc, reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&list)));
}

void export_list(ui::MemoryList& list, const ConsoleDesktop& desktop) {
  if (ExportExcelFile(&list).IsEmpty()) throw Failure("the list cannot be exported: " + desktop.export_failure());
}

}  // namespace consoledb::console
