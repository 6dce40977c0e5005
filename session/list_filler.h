#pragma once

#include <initializer_list>

#include "consoledb/controls.h"

namespace consoledb::session {

/// Inserts a row at the top of a list, with its texts from the first column on and its data. So lists show the rows of
/// a query in reverse order.
inline void insert_row_at_top(CListCtrl& list, std::initializer_list<const char*> texts, int data) {
  const int row = list.InsertItem(0, *texts.begin());
  int column = 0;
  for (const char* text : texts) {
    if (column > 0) list.SetItemText(row, column, text);
    ++column;
  }
  list.SetItemData(row, data);
}

}  // namespace consoledb::session
