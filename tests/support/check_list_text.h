#pragma once

#include <string>
#include <vector>

#include "ui/memory/check_list.h"

namespace consoledb::test {

/// A check list's rows: their cells joined by "|", a "+" or "-" before the text of a cell with a check box, "#", data.
inline std::vector<std::string> rows(const ui::MemoryCheckList& list, int columns) {
  std::vector<std::string> rows;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::string text;
    for (int column = 0; column < columns; ++column) {
      const int check = list.GetCheckbox(row, column);
      text += std::string(column > 0 ? "|" : "") +
              (check < 0   ? ""
               : check > 0 ? "+"
                           : "-") +
              list.GetItemText(row, column).GetString();
    }
    rows.push_back(text + "#" + std::to_string(list.GetItemData(row)));
  }
  return rows;
}

}  // namespace consoledb::test
