#pragma once

/// @file
/// Rows of lists with check boxes, whose marks are looked up.

#include <functional>
#include <span>
#include <vector>

#include "consoledb/controls.h"

namespace consoledb {

/// Tells for each of many numbers whether the row that has it as its data is checked.
using CheckMarks = std::function<std::vector<bool>(std::span<const int> data)>;

/// Rows on their way to the top of a list. Many are gathered, so that their marks are looked up together; then each is
/// inserted and checked at once, for its place changes with every row that follows.
class CheckedRows {
 public:
  struct Row {
    std::vector<CString> texts;  ///< from the first column on
    int data;
  };

  /// @param marks null where no row is checked
  CheckedRows(CListCtrl& list, CheckMarks marks) : list_(list), marks_(std::move(marks)) {}

  /// @return the row, which may be changed until the next one is added.
  Row& add(Row row);
  /// Inserts what was gathered, so this ends a fill. @throws std::runtime_error where the control refuses a row; those
  /// behind it are left out.
  void insert();

 private:
  CListCtrl& list_;
  CheckMarks marks_;
  std::vector<Row> rows_;
};

}  // namespace consoledb
