#include "fill/check_list.h"

#include <stdexcept>

namespace consoledb {

void insert_row_at_top(CXListCtrl& list, std::span<const CheckCell> cells, int data) {
  const char* const first = cells[0].text;
  const int row = list.InsertItem(0, first != nullptr ? first : "");
  if (row < 0) throw std::runtime_error("the check list refuses a row");
  list.SetItemData(row, data);
  int column = 0;
  for (const CheckCell& cell : cells) {
    if (column > 0 && cell.text != nullptr) list.SetItemText(row, column, cell.text);
    if (cell.checked) list.SetCheckbox(row, column, *cell.checked ? 1 : 0);
    ++column;
  }
}

}  // namespace consoledb
