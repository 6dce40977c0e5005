#pragma once

/// @file
/// Sorting a list's rows by the platform's kind of comparison, which is given the data of two rows and looks them up.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace consoledb::ui {

/// Compares two rows by their data; the last argument is what the sort was given. Negative, 0 or positive as the
/// first comes before, with, or after the second. It must be an order, and must not change the list.
using ListCompare = int (*)(std::intptr_t, std::intptr_t, std::intptr_t);

/// Finds the order of a list's rows. Meanwhile the rows stay in their places, and the list answers the comparison's
/// look-ups by `first_row`: thousands of rows make hundreds of thousands of look-ups.
class ListOrder {
 public:
  /// @return for each place the row that belongs there; rows that compare equal keep their order.
  std::vector<std::size_t> find(const std::vector<std::intptr_t>& data, ListCompare compare, std::intptr_t parameter);

  /// Whether `find` runs.
  [[nodiscard]] bool is_being_found() const { return first_rows_.has_value(); }
  /// The first row with this data, -1 where there is none; while `find` runs.
  [[nodiscard]] int first_row(std::intptr_t data) const;

 private:
  std::optional<std::unordered_map<std::intptr_t, int>> first_rows_;
};

}  // namespace consoledb::ui
