#include "console/condition.h"

#include <algorithm>
#include <limits>

#include "console/border.h"
#include "console/parameter.h"

namespace consoledb::console {
namespace {

struct Typed {
  std::string column;
  std::string comparison;
  std::string value;
};

Typed parse(const std::string& condition) {
  const std::size_t at = condition.find_first_of("=!<>~");
  if (at != std::string::npos) {
    for (const char* comparison : {"!=", "!~", "<=", ">=", "=", "<", ">", "~"}) {
      const std::string form(comparison);
      if (condition.compare(at, form.size(), form) == 0) {
        return {.column = condition.substr(0, at), .comparison = form, .value = condition.substr(at + form.size())};
      }
    }
  }
  wrong(Text{"“{}”不是条件，应写作 列=值；比较有 = != < <= > >= ~（包含）!~（不包含）",
             "\"{}\" is no condition; write COLUMN=VALUE, with one of = != < <= > >= ~ (contains) !~ (does not)"}
            .with(printable(condition)));
}

/// The word of the module's that was meant, in whichever language.
const std::string& module_word(const Column& column, const std::string& value) {
  const auto found =
      std::ranges::find_if(column.words, [&](const Text& word) { return value == word.zh || value == word.en; });
  return found != column.words.end() ? found->zh : value;
}

std::string contains(const Column& column, const Typed& typed) {
  return " and " + column.sql + (typed.comparison == "~" ? " like " : " not like ") + pattern_of(typed.value);
}

/// A day and perhaps a time behind it, as in "2026-01-31 08:30". A day alone stands for its first or its last second.
std::string time_literal(const std::string& value, bool last_second) {
  const Day day = day_of(value.substr(0, 10));
  std::string time = last_second ? "23:59:59" : "00:00:00";
  if (value.size() > 10) {
    const std::string given = value.substr(11) + (value.size() == 16 ? ":00" : "");
    const bool has_form = given.size() == 8 && value[10] == ' ' && given[2] == ':' && given[5] == ':';
    if (!has_form || std::ranges::count_if(given, [](char c) { return c >= '0' && c <= '9'; }) != 6 ||
        given.substr(0, 2) > "23" || given.substr(3, 2) > "59" || given.substr(6) > "59") {
      wrong(Text{"“{}”不是时间，应写作 2026-01-31 08:30", "\"{}\" is no time; write it as 2026-01-31 08:30"}.with(
          printable(value)));
    }
    time = given;
  }
  return "'" + day.written() + " " + time + "'";
}

std::string compares_time(const Column& column, const Typed& typed) {
  const std::string first = time_literal(typed.value, false);
  const std::string last = time_literal(typed.value, true);
  const std::string within = "(" + column.sql + ">=" + first + " and " + column.sql + "<=" + last + ")";
  if (typed.comparison == "=") return " and " + within;
  if (typed.comparison == "!=") return " and not " + within;
  const bool of_last = typed.comparison == ">" || typed.comparison == "<=";
  return " and " + column.sql + typed.comparison + (of_last ? last : first);
}

}  // namespace

std::string condition_clause(const Columns& columns, const std::string& condition) {
  const Typed typed = parse(condition);
  const Column& column = column_of(columns, typed.column);
  if (column.sql.empty()) {
    wrong(Text{"不能对列“{}”设条件", "there are no conditions on the column \"{}\""}.with(column.name));
  }
  if (typed.comparison == "~" || typed.comparison == "!~") return contains(column, typed);
  if (column.kind == ColumnKind::time || column.kind == ColumnKind::day) return compares_time(column, typed);
  if (column.kind == ColumnKind::number) {
    constexpr auto most = std::numeric_limits<int>::max();
    return " and " + column.sql + typed.comparison + std::to_string(number_of(typed.value, -most, most));
  }
  if (column.kind == ColumnKind::address && typed.comparison != "=" && typed.comparison != "!=") {
    return " and inet_aton(" + column.sql + ")" + typed.comparison + "inet_aton('" + address_of(typed.value) + "')";
  }
  return " and " + column.sql + typed.comparison + literal(module_word(column, typed.value));
}

}  // namespace consoledb::console
