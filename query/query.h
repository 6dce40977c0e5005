#pragma once

/// @file
/// What nearly every export is made of: format a statement, run it, do something with each row.
///
///     return guarded("Console!CSomeView::Init()   error:%d\n", 0, [&] {
///       Rows rows = query(main_db(), "Console!CSomeView::Init()  ", "select ID,Name from T where ID=%d", id);
///       for (const Row& row : rows) list.add(row.integer(0), row.text(1));
///       return rows.ok() ? 1 : 0;
///     });
///
/// `Rows` is a stream: it holds its connection until its last row was read or its scope ends, so it lives in the
/// smallest scope, and what is looked up inside runs on the auxiliary connection.

#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "query/connection.h"
#include "query/error_log.h"
#include "query/statement.h"

namespace consoledb {

/// A result that cannot be read as the function reads it: an export that meets it takes its exception path.
struct UnreadableResult : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One row of a result, valid until the next one is fetched.
class Row {
 public:
  /// A column's bytes, zero-terminated; empty for null.
  /// @throws UnreadableResult where there is no such column.
  [[nodiscard]] const char* text(unsigned column) const;
  /// A column's number, see to_int32. @throws UnreadableResult for null and where there is no such column.
  [[nodiscard]] int integer(unsigned column) const;

 private:
  friend class Rows;
  MYSQL_ROW columns_ = nullptr;
  unsigned column_count_ = 0;
};

/// The rows of one statement, read once and streamed. Failures are written to the log when they are met.
class Rows {
 public:
  Rows(Connection& connection, FailureLog log, const Statement& statement, const platform::StopSignal* stop = nullptr);
  ~Rows() { finish(); }
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  class Iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = Row;
    explicit Iterator(Rows& rows) : rows_(&rows) {}
    const Row& operator*() const { return rows_->row_; }
    Iterator& operator++() {
      rows_->advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return rows_->row_.columns_ == nullptr; }

   private:
    Rows* rows_;
  };
  Iterator begin() {
    if (open_) advance();
    return Iterator(*this);
  }
  [[nodiscard]] std::default_sentinel_t end() const { return std::default_sentinel; }

  /// False where the statement failed, gave no result, or the stream broke before its end.
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  void advance();
  void finish() noexcept;

  FailureLog log_;
  Exchange exchange_;
  bool ok_ = false;
  bool open_ = false;
  Row row_;
};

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

/// Whether a statement gives at least one row; false on failure.
template <class... Values>
bool has_row(Connection& connection, FailureLog log, SqlTemplateFor<Values...> sql, const Values&... values) {
  Rows rows = query(connection, log, sql, values...);
  return rows.begin() != rows.end();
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

}  // namespace consoledb
