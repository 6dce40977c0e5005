#include "ui/memory/check_list.h"

#include <algorithm>

namespace consoledb::ui {

int MemoryCheckList::InsertItem(int row, const char* text) {
  if (row < 0) return -1;
  const int index = std::min(row, GetItemCount());
  rows_.emplace(rows_.begin() + index)->cells[0].text = text;
  redraw_.changed();
  return index;
}

int MemoryCheckList::SetItemText(int row, int column, const char* text) {
  Cell* target = cell(row, column);
  if (target == nullptr) return 0;
  target->text = text;
  redraw_.changed();
  return 1;
}

int MemoryCheckList::SetItemData(int row, std::int32_t data) {
  if (!has_row(row)) return 0;
  rows_[static_cast<std::size_t>(row)].data = data;
  return 1;
}

int MemoryCheckList::SetCheckbox(int row, int column, int state) {
  Cell* target = cell(row, column);
  if (target == nullptr) return 0;
  target->check = state;
  redraw_.changed();
  return 1;
}

int MemoryCheckList::DeleteAllItems() {
  rows_.clear();
  redraw_.changed();
  return 1;
}

CString MemoryCheckList::GetItemText(int row, int column) const {
  const Cell* found = cell(row, column);
  return found != nullptr ? CString(found->text) : CString();
}

std::int32_t MemoryCheckList::GetItemData(int row) const {
  return has_row(row) ? rows_[static_cast<std::size_t>(row)].data : 0;
}

int MemoryCheckList::GetCheckbox(int row, int column) const {
  const Cell* found = cell(row, column);
  return found != nullptr ? found->check : -1;
}

MemoryCheckList::Cell* MemoryCheckList::cell(int row, int column) {
  return has_row(row) && column >= 0 ? &rows_[static_cast<std::size_t>(row)].cells[column] : nullptr;
}

const MemoryCheckList::Cell* MemoryCheckList::cell(int row, int column) const {
  if (!has_row(row)) return nullptr;
  const auto& cells = rows_[static_cast<std::size_t>(row)].cells;
  const auto found = cells.find(column);
  return found != cells.end() ? &found->second : nullptr;
}

}  // namespace consoledb::ui
