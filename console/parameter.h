#pragma once

/// @file
/// What a view or an action takes, as data.

#include <map>
#include <string>
#include <vector>

#include "console/text.h"

namespace consoledb::console {

struct NamedRows;
struct RecordKind;

/// What a value is. Those from `client` on are numbers of something that is looked up, in the account's scope, before
/// anything is done with them.
enum class Kind {
  number,
  text,
  lines,      ///< a text of several lines
  password,   ///< a text that is never shown
  day,        ///< 2026-01-31
  address,    ///< 10.1.0.27
  choice,     ///< one of the choices
  flag,       ///< given or not
  condition,  ///< on a column of the view: department=市场部
  column,     ///< the name of one of the view's columns
  position,   ///< where a page ended, as the page before told it
  file_to_read,
  file_to_write,
  client,
  department,
  row,  ///< of the parameter's rows
  record,
};

struct Choice {
  std::string name;
  Text title;
};

struct Parameter {
  std::string name{};
  Text help{};
  Kind kind = Kind::text;
  bool required = false;
  bool many = false;
  int lowest = 0;            ///< of a number; of a text: how many characters at least
  int highest = 2147483647;  ///< of a number; of a text: how many characters at most
  std::vector<Choice> choices{};
  const NamedRows* rows = nullptr;      ///< of a row: of which table
  const RecordKind* records = nullptr;  ///< of a record: of which kind
};

using Parameters = std::vector<Parameter>;

/// What the user gave: the texts of each parameter, by its name. A flag is given with any text.
using Given = std::map<std::string, std::vector<std::string>>;

/// A day of the calendar.
struct Day {
  int year, month, day;
  /// As the system writes it behind a time, "2026-1-31".
  [[nodiscard]] std::string written() const;
};

/// A number without leading zeros. @throws Failure
int number_of(const std::string& text, int lowest, int highest);
/// @throws Failure where it is no day of the calendar in the form 2026-01-31
Day day_of(const std::string& text);
/// @throws Failure where it is no address in the form 10.1.0.27
const std::string& address_of(const std::string& text);
/// The number of characters of a text in UTF-8.
int length_of(const std::string& utf8);
/// Its first characters.
std::string beginning_of(const std::string& utf8, int characters);

/// The values of the parameters, checked against what they are. What was not given is 0, empty or false.
class Arguments {
 public:
  /// @throws Failure where something is missing, unknown or of another kind
  Arguments(const Parameters& parameters, const Given& given);

  [[nodiscard]] bool has(const std::string& name) const { return texts_.contains(name); }
  [[nodiscard]] const std::string& text(const std::string& name) const;
  [[nodiscard]] const std::vector<std::string>& texts(const std::string& name) const;
  [[nodiscard]] int number(const std::string& name) const;
  [[nodiscard]] const std::vector<int>& numbers(const std::string& name) const;

 private:
  void check(const Parameter& parameter, const std::string& text);

  Given texts_;
  std::map<std::string, std::vector<int>> numbers_;
};

}  // namespace consoledb::console
