#pragma once

/// @file
/// Statements: fixed templates with values put into them, and the check that a value stays a value.

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "consoledb/cstring.h"

namespace consoledb {

/// A table name, a clause or a whole statement that the console composed: goes into the text as given, outside of
/// quotes.
struct Verbatim {
  const char* text;
  explicit Verbatim(const CString& sql) : text(sql.GetString()) {}
};

/// One value on its way into a statement. Texts end at their first zero byte.
class SqlValue {
 public:
  enum class Kind { number, text, verbatim };

  SqlValue(int number) : kind_(Kind::number), number_(number) {}
  SqlValue(unsigned number) : kind_(Kind::number), number_(number) {}
  SqlValue(const CString& text) : kind_(Kind::text), text_(text.GetString()) {}
  SqlValue(const char* text) : kind_(Kind::text), text_(text != nullptr ? text : "") {}
  SqlValue(Verbatim sql) : kind_(Kind::verbatim), text_(sql.text) {}

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] std::int64_t number() const { return number_; }
  [[nodiscard]] std::string_view text() const { return text_; }

 private:
  Kind kind_;
  std::int64_t number_ = 0;
  std::string_view text_;
};

/// A statement template whose conversions were checked against the types of its values when it was compiled: %d
/// takes an int, %u an unsigned, %s a text (between single quotes; outside of quotes an integer's text) or, outside
/// of quotes only, a Verbatim; %% is a percent sign.
template <class... Values>
class SqlTemplate {
 public:
  consteval SqlTemplate(const char* sql) : sql_(sql) {
    constexpr char expected[] = {conversion_of<Values>()..., '\0'};
    std::size_t next = 0;
    bool quoted = false;
    for (const char* at = sql; *at != '\0'; ++at) {
      if (*at == '\'') quoted = !quoted;
      if (*at != '%') continue;
      ++at;
      if (*at == '%') continue;
      const char value = expected[next];
      if (value == '\0') throw std::logic_error("a template has more conversions than values");
      if (*at != (value == 'v' ? 's' : value)) throw std::logic_error("a conversion does not fit its value");
      if (value == 'v' && quoted) throw std::logic_error("a Verbatim stands outside of quotes");
      ++next;
    }
    if (next != sizeof...(Values)) throw std::logic_error("a template has fewer conversions than values");
  }

  [[nodiscard]] const char* sql() const { return sql_; }

 private:
  template <class Value>
  static consteval char conversion_of() {
    if constexpr (std::same_as<Value, int>) return 'd';
    if constexpr (std::same_as<Value, unsigned>) return 'u';
    if constexpr (std::same_as<Value, Verbatim>) return 'v';
    return 's';
  }

  const char* sql_;
};

/// A template in whose conversions the types are deduced from the values beside it.
template <class... Values>
using SqlTemplateFor = SqlTemplate<std::type_identity_t<Values>...>;

/// A formatted statement, and where its values landed.
class Statement {
 public:
  Statement(const char* sql, std::span<const SqlValue> values);

  [[nodiscard]] const std::string& text() const { return text_; }

  /// Puts a further statement behind this one, so that both are sent as one text.
  void join(const Statement& further);

  /// Whether every value stayed what its place makes it: between quotes a part of that literal (by GBK characters;
  /// a quote is doubled or, where backslashes escape, escaped), outside of quotes an integer.
  [[nodiscard]] bool keeps_shape(bool backslash_escapes) const;

 private:
  struct Literal {
    std::size_t open, close;  ///< offsets of its quotes
  };
  void append(const SqlValue& value, bool quoted);

  std::string text_;
  std::vector<Literal> literals_;  ///< those that hold values
  bool integers_fit_ = true;
};

}  // namespace consoledb
