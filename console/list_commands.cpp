#include "console/list_commands.h"

#include <algorithm>
#include <cstdio>

#include "console/connection.h"
#include "console/desktop.h"
#include "consoledb/lists.h"
#include "consoledb/session.h"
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

bool is_number(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool is_time_of_day(const std::string& text) {
  int hours = 0;
  int minutes = 0;
  return std::sscanf(text.c_str(), "%d点%d分", &hours, &minutes) == 2;
}

int sort_type(const ui::MemoryList& list, int column) {
  int numbers = 0;
  int times = 0;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const std::string text = ui::to_utf8(list.GetItemText(row, column));
    numbers += is_number(text) ? 1 : 0;
    times += is_time_of_day(text) ? 1 : 0;
  }
  if (numbers == list.GetItemCount()) return list_sort::as_integers;
  return times > 0 ? list_sort::as_times_of_day : list_sort::as_texts;
}

}  // namespace

void sort_list(ui::MemoryList& list, const std::string& heading, bool descending) {
  const int column = column_of(list, heading);
  SetListSortRule(column, sort_type(list, column), descending ? 1 : 0);
  list.SortItems(ListCompareProc, reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&list)));
}

void export_list(ui::MemoryList& list, const std::string& path) {
  ConsoleDesktop desktop(path);
  get_global_initdb()->desktop = &desktop;
  const bool written = !ExportExcelFile(&list).IsEmpty();
  get_global_initdb()->desktop = nullptr;
  if (!written) throw Failure("the list cannot be written to " + path);
}

}  // namespace consoledb::console
