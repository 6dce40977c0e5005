#pragma once

/// @file
/// What no export of the module fills goes through exports that run the console's own text. Their failures are told in
/// the error log alone; whoever needs to know listens to it.

#include <initializer_list>
#include <string>
#include <vector>

#include "console/page.h"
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

/// As above, of columns that are composed.
std::vector<FoundRow> find_rows(const std::string& key, const std::vector<std::string>& columns,
                                const std::string& from);

/// All numbers that "select COLUMN from FROM" gives, each once, in ascending order; tens of thousands in a round trip.
std::vector<int> find_numbers(const std::string& column, const std::string& from);

/// The numbers of "select COLUMN from FROM", in the order of `order`: `count` of them behind the first `skipped`.
std::vector<int> find_numbers_in_order(const std::string& column, const std::string& from, const std::string& order,
                                       int skipped, int count);

/// The condition that a column is one of the numbers; one that is never true where there is none.
std::string is_one_of(const std::string& column, const std::vector<int>& numbers);

/// Such rows as a table: the key, then the texts.
Table table_of(const std::vector<FoundRow>& rows, Columns columns);

/// How many rows "from FROM" gives, counted up to a limit; 0 where it fails.
int count_rows(const std::string& from, int limit = 100'000);

/// Runs a statement of the console's that gives nothing.
void execute_text(const std::string& sql);

}  // namespace consoledb::console
