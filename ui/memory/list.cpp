#include "ui/memory/list.h"

#include <algorithm>
#include <cstring>

namespace consoledb::ui {

const char* MemoryList::Row::text(int column) const {
  const char* text = bytes.c_str();
  if (column >= texts) return text + bytes.size();
  for (int before = 0; before < column; ++before) text += std::strlen(text) + 1;
  return text;
}

void MemoryList::Row::set_text(int column, const char* text) {
  for (; texts <= column; ++texts) bytes += '\0';
  const char* old = this->text(column);
  bytes.replace(static_cast<std::size_t>(old - bytes.data()), std::strlen(old), text);
}

int MemoryList::InsertItem(int row, const char* text) {
  if (row < 0) return -1;
  const int index = std::min(row, GetItemCount());
  Row& added = *rows_.emplace(rows_.begin() + index);
  constexpr std::size_t usual_text = 12;
  added.bytes.reserve(usual_text * headings_.size());
  if (!headings_.empty()) added.set_text(0, text);
  redraw_.changed();
  return index;
}

bool MemoryList::SetItemText(int row, int column, const char* text) {
  if (!has_row(row) || !has_column(column)) return false;
  at(row).set_text(column, text);
  redraw_.changed();
  return true;
}

bool MemoryList::SetItemData(int row, std::intptr_t data) {
  if (!has_row(row)) return false;
  at(row).data = data;
  return true;
}

bool MemoryList::SetCheck(int row, bool checked) {
  if (!has_row(row)) return false;
  at(row).checked = checked;
  redraw_.changed();
  return true;
}

std::intptr_t MemoryList::GetItemData(int row) const { return has_row(row) ? at(row).data : 0; }

CString MemoryList::GetItemText(int row, int column) const {
  return has_row(row) && column >= 0 ? CString(at(row).text(column)) : CString();
}

bool MemoryList::GetCheck(int row) const { return has_row(row) && at(row).checked; }

int MemoryList::GetNextSelectedItem(int start) const {
  for (int row = std::max(start, -1) + 1; row < GetItemCount(); ++row) {
    if (at(row).selected) return row;
  }
  return -1;
}

int MemoryList::FindItemByData(std::intptr_t data) const {
  if (order_.is_being_found()) return order_.first_row(data);
  const auto found = std::ranges::find(rows_, data, &Row::data);
  return found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

bool MemoryList::GetColumnText(int column, CString* text) const {
  if (!has_column(column)) return false;
  *text = headings_[static_cast<std::size_t>(column)];
  return true;
}

bool MemoryList::DeleteItem(int row) {
  if (!has_row(row)) return false;
  rows_.erase(rows_.begin() + row);
  redraw_.changed();
  return true;
}

bool MemoryList::DeleteAllItems() {
  rows_.clear();
  redraw_.changed();
  return true;
}

bool MemoryList::SelectItem(int row, bool selected) {
  if (!has_row(row)) return false;
  at(row).selected = selected;
  redraw_.changed();
  return true;
}

bool MemoryList::SortItems(ListCompare compare, std::intptr_t parameter) {
  std::vector<std::intptr_t> data(rows_.size());
  std::ranges::transform(rows_, data.begin(), &Row::data);
  const std::vector<std::size_t> order = order_.find(data, compare, parameter);
  if (order.size() != rows_.size()) return false;
  std::deque<Row> sorted;
  for (const std::size_t row : order) sorted.push_back(std::move(rows_[row]));
  rows_ = std::move(sorted);
  redraw_.changed();
  return true;
}

}  // namespace consoledb::ui
