#pragma once

/// @file
/// The texts under which failures are written to the error log. They are checked when they are compiled, and stand
/// whole or as stems in the function that they belong to.

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace consoledb {

namespace detail {

/// Whether the conversions of `text` are just these, in their order.
consteval bool has_conversions(std::string_view text, std::string_view letters) {
  std::size_t count = 0;
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 2)) {
    if (i + 1 >= text.size() || count >= letters.size() || text[i + 1] != letters[count]) return false;
    ++count;
  }
  return count == letters.size();
}

}  // namespace detail

/// The log line of a failed statement, with one "%s" for the error's text and perhaps a "%d" for the last error code.
class StatementLine {
 public:
  consteval StatementLine(const char* line) : line_(line) {
    if (!detail::has_conversions(line, "s") && !detail::has_conversions(line, "sd"))
      throw std::logic_error("a statement line has one %s");
    if (std::string_view(line).find("mysql_") == std::string_view::npos) throw std::logic_error("no failing call");
  }
  void write(const char* error) const noexcept;
  /// Writes the line of an exception under the same stem: the blanks before the failing call become three, and
  /// the last error's code follows.
  void write_exception(int code) const noexcept;

 private:
  const char* line_;
};

/// The log line of a caught exception, with one "%d" for the last error code.
class ExceptionLine {
 public:
  consteval ExceptionLine(const char* line) : line_(line) {
    if (!detail::has_conversions(line, "d")) throw std::logic_error("an exception line has one %d");
  }
  void exception_caught(int code) const noexcept;

 private:
  const char* line_;
};

/// Under which texts the failures of one look-up are written.
class FailureLog {
 public:
  /// A stem with every blank that stands before "mysql_real_query" or "mysql_use_result".
  consteval FailureLog(const char* stem) : stem_(stem) {
    if (!detail::has_conversions(stem, "")) throw std::logic_error("a stem has no conversions");
  }
  /// Whole lines, for texts that depart from the usual ones.
  consteval FailureLog(const char* query_line, const char* result_line, const char* exception_line)
      : query_line_(query_line), result_line_(result_line), exception_line_(exception_line) {
    if (!detail::has_conversions(query_line, "s") || !detail::has_conversions(result_line, "s"))
      throw std::logic_error("a line has one %s");
    if (!detail::has_conversions(exception_line, "d")) throw std::logic_error("an exception line has one %d");
  }
  /// No texts: the look-up is silent.
  consteval FailureLog() = default;

  void query_failed(const char* error) const noexcept;
  void result_failed(const char* error) const noexcept;
  /// Writes the line of an exception; under a stem: the stem without its trailing blanks, three blanks, the last
  /// error's code.
  void exception_caught(int code) const noexcept;

 private:
  const char* stem_ = nullptr;
  const char* query_line_ = nullptr;
  const char* result_line_ = nullptr;
  const char* exception_line_ = nullptr;
};

/// A look-up whose failures are not logged.
inline constexpr FailureLog silent{};

}  // namespace consoledb
