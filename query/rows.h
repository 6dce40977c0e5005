#pragma once

/// @file
/// The rows of results, streamed: each is read once, while the server still sends.

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "query/connection.h"
#include "query/error_log.h"
#include "query/statement.h"

namespace consoledb {

/// A result that cannot be read as the function reads it: an export that meets it takes its exception path.
struct UnreadableResult : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A column that is read as its bytes, see Row::text. (A column that is read as a number is an `int`.)
using Text = const char*;

/// One row of a result, valid until the next one is fetched.
class Row {
 public:
  /// A column's bytes, zero-terminated; empty for null.
  /// @throws UnreadableResult where there is no such column.
  [[nodiscard]] Text text(unsigned column) const;
  /// A column's number, see to_int32. @throws UnreadableResult for null and where there is no such column.
  [[nodiscard]] int integer(unsigned column) const;
  [[nodiscard]] unsigned column_count() const noexcept { return column_count_; }
  /// The columns from the first one on, all of them read before any is used.
  template <class... Columns>
  [[nodiscard]] std::tuple<Columns...> columns() const {
    return columns<Columns...>(std::make_integer_sequence<unsigned, sizeof...(Columns)>());
  }

 private:
  friend class RowStream;

  template <class... Columns, unsigned... index>
  [[nodiscard]] std::tuple<Columns...> columns(std::integer_sequence<unsigned, index...>) const {
    return {column<Columns>(index)...};
  }
  template <class Column>
  [[nodiscard]] Column column(unsigned index) const {
    static_assert(std::is_same_v<Column, Text> || std::is_same_v<Column, int>);
    if constexpr (std::is_same_v<Column, Text>) {
      return text(index);
    } else {
      return integer(index);
    }
  }

  MYSQL_ROW columns_ = nullptr;
  unsigned column_count_ = 0;
};

/// The rows of one result, as a range that is gone through once.
class RowStream {
 public:
  RowStream(const RowStream&) = delete;
  RowStream& operator=(const RowStream&) = delete;

  /// What the range gives for a row: the row itself, or some columns of it.
  template <class... Columns>
  class Iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = std::tuple<Columns...>;
    explicit Iterator(RowStream& rows) : rows_(&rows) {}
    decltype(auto) operator*() const {
      if constexpr (sizeof...(Columns) == 0) {
        return static_cast<const Row&>(rows_->row_);
      } else {
        return rows_->row_.columns<Columns...>();
      }
    }
    Iterator& operator++() {
      rows_->advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return rows_->row_.columns_ == nullptr; }

   private:
    RowStream* rows_;
  };

  Iterator<> begin() { return start<>(); }
  [[nodiscard]] std::default_sentinel_t end() const { return std::default_sentinel; }

  /// The rows by name: `for (const auto& [name, hdid] : rows.as<Text, int>())`.
  template <class... Columns>
  [[nodiscard]] auto as() {
    struct NamedRows {
      RowStream& rows;
      Iterator<Columns...> begin() { return rows.start<Columns...>(); }
      [[nodiscard]] std::default_sentinel_t end() const { return std::default_sentinel; }
    };
    return NamedRows{*this};
  }

 protected:
  RowStream() = default;
  virtual ~RowStream() = default;

  /// The rows to come are those of the result that the exchange has opened.
  void read_from(Exchange& exchange) noexcept;
  /// Whether a result is open.
  [[nodiscard]] bool open() const noexcept { return exchange_ != nullptr; }
  /// No row is read any more. @return the exchange that the rows came from.
  Exchange* close() noexcept;

 private:
  template <class... Columns>
  Iterator<Columns...> start() {
    if (open()) advance();
    return Iterator<Columns...>(*this);
  }
  void advance();
  /// The last row was read, or the stream broke.
  virtual void finish() noexcept = 0;

  Exchange* exchange_ = nullptr;  ///< null where no result is open
  Row row_;
};

/// The rows of one statement. It holds its connection until its last row was read or its scope ends, so it lives in the
/// smallest scope, and what is looked up inside runs on the auxiliary connection. Failures are written to the log when
/// they are met.
class Rows final : public RowStream {
 public:
  Rows(Connection& connection, FailureLog log, const Statement& statement, const platform::StopSignal* stop = nullptr);
  ~Rows() override { finish(); }

  /// False where the statement failed, gave no result, or the stream broke before its end.
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  void finish() noexcept override;

  FailureLog log_;
  Exchange connection_use_;
  bool ok_ = false;
};

}  // namespace consoledb
