#include "fill/list.h"

#include <stdexcept>

namespace consoledb {

const char* as_it_is(const Row& row, unsigned column, CString& /*space*/) { return row.text(column); }

int insert_row(CListCtrl& list, int before, std::span<const char* const> texts) {
  const int row = list.InsertItem(before, texts[0]);
  if (row < 0) throw std::runtime_error("the list refuses a row");
  for (std::size_t column = 1; column < texts.size(); ++column) {
    list.SetItemText(row, static_cast<int>(column), texts[column]);
  }
  return row;
}

int insert_row_at_top(CListCtrl& list, std::initializer_list<const char*> texts, std::intptr_t data) {
  const int row = insert_row(list, 0, std::span(texts.begin(), texts.size()));
  list.SetItemData(row, data);
  return row;
}

ListRows::ListRows(CListCtrl& list, const ListLayout& layout)
    : list_(list), layout_(layout), spaces_(layout.cells.size()), texts_(layout.cells.size()) {}

int ListRows::insert(const Row& row) {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const Cell& cell = layout_.cells[i];
    texts_[i] = cell.text(row, cell.column, spaces_[i]);
  }
  const int data = layout_.data ? row.integer(*layout_.data) : 0;
  const int at = insert_row(list_, layout_.place == Place::top ? 0 : inserted_, texts_);
  ++inserted_;
  if (layout_.data) list_.SetItemData(at, data);
  return at;
}

}  // namespace consoledb
