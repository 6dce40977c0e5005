#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>

#include "consoledb/controls.h"

namespace consoledb {

/// Inserts a row before `row`, with its texts from the first column on and its data.
/// @throws std::runtime_error where the control refuses it.
inline void insert_row(CListCtrl& list, int row, std::span<const char* const> texts, int data) {
  row = list.InsertItem(row, texts[0]);
  if (row < 0) throw std::runtime_error("the list refuses a row");
  for (std::size_t column = 1; column < texts.size(); ++column) {
    list.SetItemText(row, static_cast<int>(column), texts[column]);
  }
  list.SetItemData(row, data);
}

inline void insert_row(CListCtrl& list, int row, std::initializer_list<const char*> texts, int data) {
  insert_row(list, row, std::span(texts.begin(), texts.size()), data);
}

/// Inserts a row at the top. So most lists show the rows of a query in reverse order.
inline void insert_row_at_top(CListCtrl& list, std::span<const char* const> texts, int data) {
  insert_row(list, 0, texts, data);
}

inline void insert_row_at_top(CListCtrl& list, std::initializer_list<const char*> texts, int data) {
  insert_row(list, 0, texts, data);
}

}  // namespace consoledb
