#pragma once

/// @file
/// What no export of the module fills goes through exports that run the console's own text. Their failures are told in
/// the error log alone; whoever needs to know listens to it.

#include <initializer_list>
#include <string>
#include <vector>

#include "consoledb/cstring.h"

namespace consoledb::console {

/// A row of a query of the console's: a number, and texts as the database has them.
struct FoundRow {
  int key = 0;
  std::vector<CString> texts;

  /// A column of whole numbers.
  [[nodiscard]] int number(std::size_t column) const;
};

/// How many rows a query may give at most, and of how many columns beside the key.
inline constexpr int most_rows = 1000;
inline constexpr std::size_t most_columns = 14;

/// Runs "select KEY,COLUMNS… from FROM" and gives its rows in their order; no row where it fails.
std::vector<FoundRow> find_rows(const std::string& key, std::initializer_list<const char*> columns,
                                const std::string& from);

/// As find_rows, however many rows there are, in the order of their keys. `from` ends in a condition.
std::vector<FoundRow> find_all_rows(const std::string& key, std::initializer_list<const char*> columns,
                                    const std::string& from);

/// How many rows "from FROM" gives, counted up to a limit; 0 where it fails.
int count_rows(const std::string& from, int limit = 100'000);

}  // namespace consoledb::console
