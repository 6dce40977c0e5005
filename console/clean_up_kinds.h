#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/text.h"

namespace consoledb::console {

/// A table whose rows grow old.
struct AgingTable {
  std::string table;
  std::string time = "nTime";  ///< the column of time; an index begins with it
  /// The times are texts without leading zeros: the numbers alone are in the order of time.
  bool by_number = false;
  /// What belongs to its rows and goes with them: tables, and the column that holds the row's number.
  struct Part {
    std::string table;
    std::string column;
  };
  std::vector<Part> parts{};
};

/// A kind of record that has a clean-up setting: for how many days it is kept, 0 for ever.
struct CleanUpKind {
  std::string name;
  Text title;
  std::optional<AgingTable> where{};  ///< where such records stand; nothing where none are deleted
};

inline constexpr std::size_t clean_up_kind_count = 22;
using CleanUpSettings = std::array<int, clean_up_kind_count>;

/// In the order of the settings.
const std::array<CleanUpKind, clean_up_kind_count>& clean_up_kinds();

CleanUpSettings read_clean_up();
void save_clean_up(const CleanUpSettings& settings);

}  // namespace consoledb::console
