#pragma once

#include <string>
#include <vector>

#include "ui/memory/list.h"

namespace consoledb::test {

/// A list's rows: their texts joined by "|", "#", data.
inline std::vector<std::string> rows(const CListCtrl& list) {
  std::vector<std::string> rows;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::string text;
    for (auto [column, heading] = std::pair(0, CString()); list.GetColumnText(column, &heading); ++column)
      text += (column > 0 ? "|" : "") + std::string(list.GetItemText(row, column).view());
    rows.push_back(text + "#" + std::to_string(list.GetItemData(row)));
  }
  return rows;
}

}  // namespace consoledb::test
