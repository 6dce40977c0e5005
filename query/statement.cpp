#include "query/statement.h"

#include <algorithm>
#include <charconv>

#include "query/gbk.h"

namespace consoledb {
namespace {

bool is_integer(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether the server, reading on behind a literal's opening quote, finds its end just at `close`. This follows
/// the server's own reading: a two-byte character is taken whole, but behind a backslash one byte is.
bool literal_ends_at(const char* at, const char* close, const char* end, bool backslash_escapes) {
  while (at < end) {
    const char next = at + 1 < end ? at[1] : '\0';
    const bool escapes = *at == '\\' && backslash_escapes;
    const bool doubled_quote = *at == '\'' && next == '\'';
    if (*at == '\'' && !doubled_quote) return at == close;
    at += escapes || doubled_quote || is_gbk_pair(*at, next) ? 2 : 1;
  }
  return false;
}

}  // namespace

Statement::Statement(const char* sql, std::span<const SqlValue> values) {
  std::size_t expected = std::char_traits<char>::length(sql);
  for (const SqlValue& value : values) expected += value.text().size() + 12;
  text_.reserve(expected);

  bool quoted = false;
  bool holds_value = false;
  std::size_t open = 0;
  auto value = values.begin();
  for (const char* at = sql; *at != '\0'; ++at) {
    if (*at == '\'') {
      if (quoted && holds_value) literals_.push_back({.open = open, .close = text_.size()});
      quoted = !quoted;
      holds_value = false;
      open = text_.size();
    }
    if (*at != '%') {
      text_ += *at;
    } else if (*++at == '%') {
      text_ += '%';
    } else {
      append(*value++, quoted);
      holds_value = true;
    }
  }
}

void Statement::append(const SqlValue& value, bool quoted) {
  if (value.kind() == SqlValue::Kind::number) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value.number());
    text_.append(digits, written.ptr);
    return;
  }
  if (value.kind() == SqlValue::Kind::text && !quoted) integers_fit_ = integers_fit_ && is_integer(value.text());
  text_ += value.text();
}

void Statement::join(const Statement& further) {
  text_ += ';';
  for (const Literal& literal : further.literals_) {
    literals_.push_back({.open = text_.size() + literal.open, .close = text_.size() + literal.close});
  }
  text_ += further.text_;
  integers_fit_ = integers_fit_ && further.integers_fit_;
}

bool Statement::keeps_shape(bool backslash_escapes) const {
  const char* text = text_.data();
  return integers_fit_ && std::ranges::all_of(literals_, [&](const Literal& literal) {
           return literal_ends_at(text + literal.open + 1, text + literal.close, text + text_.size(),
                                  backslash_escapes);
         });
}

}  // namespace consoledb
