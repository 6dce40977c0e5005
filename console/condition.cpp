#include "console/condition.h"

#include <algorithm>
#include <limits>

#include "console/border.h"
#include "console/parameter.h"

namespace consoledb::console {
namespace {

/// The word of the module's that was meant, in whichever language.
const std::string& module_word(const Column& column, const std::string& value) {
  const auto found =
      std::ranges::find_if(column.words, [&](const Text& word) { return value == word.zh || value == word.en; });
  return found != column.words.end() ? found->zh : value;
}

std::string contains(const Column& column, const Condition& typed) {
  return " and " + column.sql + (typed.comparison == "~" ? " like " : " not like ") + pattern_of(typed.value);
}

/// A day and perhaps a time behind it, as in "2026-01-31 08:30". A day alone stands for its first or its last second.
std::string second_of(const std::string& value, const char* of_a_day) {
  day_of(value.substr(0, 10));
  std::string time = of_a_day;
  if (value.size() > 10) {
    time = value.substr(11) + (value.size() == 16 ? ":00" : "");
    const bool has_form = time.size() == 8 && value[10] == ' ' && time[2] == ':' && time[5] == ':';
    if (!has_form || std::ranges::count_if(time, [](char c) { return c >= '0' && c <= '9'; }) != 6 ||
        time.substr(0, 2) > "23" || time.substr(3, 2) > "59" || time.substr(6) > "59") {
      wrong(Text{"“{}”不是时间，应写作 2026-01-31 08:30", "\"{}\" is no time; write it as 2026-01-31 08:30"}.with(
          printable(value)));
    }
  }
  return value.substr(0, 10) + " " + time;
}

std::string compares_time(const Column& column, const Condition& typed) {
  const std::string first = "'" + first_second_of(typed.value) + "'";
  const std::string last = "'" + last_second_of(typed.value) + "'";
  const std::string within = "(" + column.sql + ">=" + first + " and " + column.sql + "<=" + last + ")";
  if (typed.comparison == "=") return " and " + within;
  if (typed.comparison == "!=") return " and not " + within;
  const bool of_last = typed.comparison == ">" || typed.comparison == "<=";
  return " and " + column.sql + typed.comparison + (of_last ? last : first);
}

}  // namespace

Condition parse_condition(const Columns& columns, const std::string& condition) {
  const std::size_t at = condition.find_first_of("=!<>~");
  if (at != std::string::npos) {
    for (const char* comparison : {"!=", "!~", "<=", ">=", "=", "<", ">", "~"}) {
      const std::string form(comparison);
      if (condition.compare(at, form.size(), form) != 0) continue;
      const Column& column = column_of(columns, condition.substr(0, at));
      return {.column = &column, .comparison = form, .value = condition.substr(at + form.size())};
    }
  }
  wrong(Text{"“{}”不是条件，应写作 列=值；比较有 = != < <= > >= ~（包含）!~（不包含）",
             "\"{}\" is no condition; write COLUMN=VALUE, with one of = != < <= > >= ~ (contains) !~ (does not)"}
            .with(printable(condition)));
}

std::string first_second_of(const std::string& value) { return second_of(value, "00:00:00"); }
std::string last_second_of(const std::string& value) { return second_of(value, "23:59:59"); }

std::string clause_of(const Condition& condition) {
  const Column& column = *condition.column;
  if (column.sql.empty()) {
    wrong(Text{"不能对列“{}”设条件", "there are no conditions on the column \"{}\""}.with(column.name));
  }
  if (condition.comparison == "~" || condition.comparison == "!~") return contains(column, condition);
  if (column.kind == ColumnKind::time || column.kind == ColumnKind::day) return compares_time(column, condition);
  if (column.kind == ColumnKind::number) {
    constexpr auto most = std::numeric_limits<int>::max();
    return " and " + column.sql + condition.comparison + std::to_string(number_of(condition.value, -most, most));
  }
  if (column.kind == ColumnKind::address && condition.comparison != "=" && condition.comparison != "!=") {
    return " and inet_aton(" + column.sql + ")" + condition.comparison + "inet_aton('" + address_of(condition.value) +
           "')";
  }
  return " and " + column.sql + condition.comparison + literal(module_word(column, condition.value));
}

std::string condition_clause(const Columns& columns, const std::string& condition) {
  return clause_of(parse_condition(columns, condition));
}

}  // namespace consoledb::console
