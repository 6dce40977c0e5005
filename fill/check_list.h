#pragma once

/// @file
/// Rows with check boxes in their cells.

#include <initializer_list>
#include <optional>
#include <span>

#include "consoledb/controls.h"

namespace consoledb {

/// A cell: a text, a check box, both, or nothing.
struct CheckCell {
  const char* text = nullptr;
  std::optional<bool> checked{};
};

/// Inserts a row at the top, its cells from the first column on. @throws std::runtime_error where the control refuses
/// it.
void insert_row_at_top(CXListCtrl& list, std::span<const CheckCell> cells, int data);
inline void insert_row_at_top(CXListCtrl& list, std::initializer_list<CheckCell> cells, int data) {
  insert_row_at_top(list, std::span(cells.begin(), cells.size()), data);
}

}  // namespace consoledb
