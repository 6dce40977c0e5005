#pragma once

#include <initializer_list>

#include "consoledb/controls.h"

namespace consoledb::session {

/// Inserts a row before `row`, with its texts from the first column on and its data.
inline void insert_row(CListCtrl& list, int row, std::initializer_list<const char*> texts, int data) {
  row = list.InsertItem(row, *texts.begin());
  int column = 0;
  for (const char* text : texts) {
    if (column > 0) list.SetItemText(row, column, text);
    ++column;
  }
  list.SetItemData(row, data);
}

/// Inserts a row at the top. So most lists show the rows of a query in reverse order.
inline void insert_row_at_top(CListCtrl& list, std::initializer_list<const char*> texts, int data) {
  insert_row(list, 0, texts, data);
}

}  // namespace consoledb::session
