#pragma once

/// @file
/// Look-ups for many: the same statement for each of many numbers, in few round trips.
///
///     for (Answer& answer : query_each(aux_db(), silent, "Select nState from T where HDID=%d", hdids, each)) {
///       for (const Row& row : answer) state_of(answer.index()) = row.integer(0);
///     }

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "query/rows.h"

namespace consoledb {

/// Stands among a statement's values for the number that differs from one look-up to the next.
struct Each {};
inline constexpr Each each;

/// The answer to one of the statements: its rows, none where it failed.
class Answer final : public RowStream {
 public:
  /// Which of the numbers it was asked for.
  [[nodiscard]] std::size_t index() const noexcept { return index_; }
  /// Which of several look-ups for that number it answers.
  [[nodiscard]] std::size_t look_up() const noexcept { return look_up_; }
  /// Once its rows were read: false where the statement failed, gave no result, or the stream broke before its end.
  [[nodiscard]] bool ok() const noexcept { return ok_; }

 private:
  friend class Answers;
  void finish() noexcept override;

  std::size_t index_ = 0;
  std::size_t look_up_ = 0;
  bool ok_ = false;
  FailureLog log_ = silent;
};

/// A statement that is run for each number, and the log of its failures.
struct LookUp {
  FailureLog log;
  const char* sql;
  std::vector<SqlValue> values;  ///< of which one is replaced by each of the numbers
  std::size_t varying = 0;       ///< that one
};

/// The answers, in the order of the numbers, streamed: each lives until the next one is asked for. Many statements go
/// out at once, as one text; the connection is held from the first to the last of them. A statement that fails is
/// logged by itself and not sent again, the rows that it gave stand, and only those behind it go out anew. After a
/// failure the next text is one statement, then twice as many each time, so that a table that is missing costs no
/// flood.
class Answers {
 public:
  /// @param look_ups are all made for a number before they are made for the next
  /// @param numbers must outlive this
  Answers(Connection& connection, std::vector<LookUp> look_ups, std::span<const int> numbers);
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;

  class Iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = Answer;
    explicit Iterator(Answers& answers) : answers_(&answers) {}
    Answer& operator*() const { return answers_->answer_; }
    Answer* operator->() const { return &answers_->answer_; }
    Iterator& operator++() {
      answers_->advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return answers_->ended(); }

   private:
    Answers* answers_;
  };
  Iterator begin() {
    open_answer();
    return Iterator(*this);
  }
  [[nodiscard]] std::default_sentinel_t end() const { return std::default_sentinel; }

 private:
  [[nodiscard]] bool ended() const noexcept { return next_ == count_; }
  void advance();
  void open_answer();
  void send();
  void open_result();
  void end_round(bool whole) noexcept;

  [[nodiscard]] Statement statement(std::size_t index);

  Connection& connection_;
  std::vector<LookUp> look_ups_;
  std::span<const int> numbers_;
  std::size_t count_;                 ///< of all statements
  std::size_t next_ = 0;              ///< the statement whose answer is at hand
  std::size_t round_size_;            ///< statements of the next text
  std::size_t round_end_ = 0;         ///< behind the last statement of the text that was sent
  std::optional<Exchange> exchange_;  ///< while a text has answers to come
  Answer answer_;
};

namespace detail {

template <class Value>
using BatchValue = std::conditional_t<std::is_same_v<Value, Each>, int, Value>;

template <class Value>
SqlValue batch_value(const Value& value) {
  static_assert(std::is_same_v<Value, Each> || std::is_same_v<Value, int>, "only numbers are values in a batch");
  if constexpr (std::is_same_v<Value, Each>) {
    return 0;
  } else {
    return value;
  }
}

}  // namespace detail

/// Runs a statement for each of the numbers, see Answers. One of the values is `each`, the others are numbers.
template <class... Values>
Answers query_each(Connection& connection, FailureLog log,
                   std::type_identity_t<SqlTemplate<detail::BatchValue<Values>...>> sql, std::span<const int> numbers,
                   const Values&... values) {
  constexpr std::array varies{std::is_same_v<Values, Each>...};
  constexpr auto varying = static_cast<std::size_t>(std::ranges::find(varies, true) - varies.begin());
  static_assert(varying < varies.size(), "one of the values differs");
  return {connection, {{log, sql.sql(), {detail::batch_value(values)...}, varying}}, numbers};
}

/// For which of the numbers a statement gives at least one row; for none whose look-up fails.
template <class... Values>
std::vector<bool> have_rows(Connection& connection, FailureLog log,
                            std::type_identity_t<SqlTemplate<detail::BatchValue<Values>...>> sql,
                            std::span<const int> numbers, const Values&... values) {
  std::vector<bool> have(numbers.size());
  for (Answer& answer : query_each(connection, log, sql, numbers, values...)) {
    have[answer.index()] = answer.begin() != answer.end();
  }
  return have;
}

/// Runs several statements for each of the numbers.
inline Answers query_each(Connection& connection, std::vector<LookUp> look_ups, std::span<const int> numbers) {
  return {connection, std::move(look_ups), numbers};
}

}  // namespace consoledb
