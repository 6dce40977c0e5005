#pragma once

/// @file
/// What the lists of records have in common: the console's own query, of which the first column is the record's ID, its
/// rows inserted at the top, and a limit.

#include <initializer_list>

#include "fill/list.h"
#include "session/account_scope.h"

namespace consoledb::audit {

/// The limit of the lists that are not given one.
inline constexpr int usual_limit = 1000;

/// One kind of list.
struct RecordList {
  FailureLog log;
  std::initializer_list<Cell> cells;           ///< from the first column of the list on
  const scope::Clause* restriction = nullptr;  ///< behind the query, for accounts that do not see everything
  bool is_emptied_first = false;               ///< otherwise the console does that
};

/// Runs the console's query and inserts its rows, up to max + 2. Failures and exceptions are logged.
void fill(CListCtrl* list, int max, const char* sql, const RecordList& kind) noexcept;

/// Runs the console's query and hands its rows to `take`, up to max + 2: the row that passes the limit is the second
/// one behind it.
template <class Take>
void read_records(const char* sql, const CString& restriction, int max, FailureLog log, Take&& take) {
  Rows rows = query(main_db(), log, "%s%s", Verbatim(CString(&required(sql))), Verbatim(restriction));
  std::int64_t taken_before = 0;
  for (const Row& row : rows) {
    take(row);
    if (taken_before++ > max) break;
  }
}

/// "H点M分" of the minutes since midnight.
CString time_of_day(int minutes);

}  // namespace consoledb::audit
