#pragma once

/// @file
/// What nearly every export is made of: format a statement, run it, do something with each row.
///
///     return guarded("Console!CSomeView::Init()   error:%d\n", 0, [&] {
///       Rows rows = query(main_db(), "Console!CSomeView::Init()  ", "select ID,Name from T where ID=%d", id);
///       for (const auto& [number, name] : rows.as<int, Text>()) list.add(number, name);
///       return rows.ok() ? 1 : 0;
///     });

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "query/rows.h"

namespace consoledb {

/// Runs a statement that gives rows.
template <class... Values>
Rows query(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql, const Values&... values) {
  return Rows(connection, log, Statement(sql.sql(), std::array<SqlValue, sizeof...(Values)>{values...}));
}

/// For threads that are told to end: as query, but the wait for the connection ends when the stop signal is raised.
/// Then there are no rows, and nothing is logged.
template <class... Values>
Rows query_unless(const platform::StopSignal& stop, Connection& connection, FailureLog log,
                  SqlTemplateFor<Values...> sql, const Values&... values) {
  return Rows(connection, log, Statement(sql.sql(), std::array<SqlValue, sizeof...(Values)>{values...}), &stop);
}

// What follows finishes its result before it returns, so that the next statement finds the connection free.

/// The number in the first column of the first row; none where there is no row, and on failure.
template <class... Values>
std::optional<int> first_number(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql,
                                const Values&... values) {
  Rows rows = query(connection, log, sql, values...);
  for (const Row& row : rows) return row.integer(0);
  return std::nullopt;
}

/// Whether a statement gives at least one row; false on failure.
template <class... Values>
bool has_row(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql, const Values&... values) {
  Rows rows = query(connection, log, sql, values...);
  return rows.begin() != rows.end();
}

/// How many rows a statement gives; 0 on failure.
template <class... Values>
int count_rows(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql, const Values&... values) {
  Rows rows = query(connection, log, sql, values...);
  int count = 0;
  for ([[maybe_unused]] const Row& row : rows) ++count;
  return rows.ok() ? count : 0;
}

/// The first column of all rows as numbers; none on failure, so that a part is never taken for the whole.
template <class... Values>
std::optional<std::vector<int>> column(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql,
                                       const Values&... values) {
  std::vector<int> numbers;
  Rows rows = query(connection, log, sql, values...);
  for (const Row& row : rows) numbers.push_back(row.integer(0));
  return rows.ok() ? std::optional(std::move(numbers)) : std::nullopt;
}

namespace detail {
bool run(Connection& connection, StatementLine line, const char* sql, std::span<const SqlValue> values) noexcept;
}

/// Runs a statement that writes. A failure is logged under the line, an exception under the line's stem.
/// @return whether it and all further statements of its text succeeded.
template <class... Values>
bool execute(Connection& connection, StatementLine line, SqlTemplateFor<Values...> sql,
             const Values&... values) noexcept {
  return detail::run(connection, line, sql.sql(), std::array<SqlValue, sizeof...(Values)>{values...});
}

/// On the main connection.
template <class... Values>
bool execute(StatementLine line, SqlTemplateFor<Values...> sql, const Values&... values) noexcept {
  return execute<Values...>(main_db(), line, sql, values...);
}

/// Runs what a script or the console gives as it stands, up to its first zero byte; what rows it gives are read away.
/// Otherwise as execute.
inline bool execute_script_line(StatementLine line, const CString& sql) noexcept {
  return execute(line, "%s", Verbatim(sql));
}

}  // namespace consoledb
