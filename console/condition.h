#pragma once

/// @file
/// Conditions on columns, as a person types them: a column, a comparison, a value.

#include <string>

#include "console/page.h"

namespace consoledb::console {

/// A condition, taken apart.
struct Condition {
  const Column* column = nullptr;
  std::string comparison{};  ///< one of = != < <= > >= ~ !~
  std::string value{};
};

/// @throws Failure where it cannot be understood
Condition parse_condition(const Columns& columns, const std::string& condition);

/// The clause (" and …") that a condition states. @throws Failure where the column or the value does not take it
std::string clause_of(const Condition& condition);

/// The first and the last second that a value of a time names, as in "2026-01-31 00:00:00". @throws Failure
std::string first_second_of(const std::string& value);
std::string last_second_of(const std::string& value);

/// The further condition of a query (" and …") that a condition states: one of = != < <= > >= between a column of the
/// view and a value, or ~ and !~: the column contains the text, or does not. A value that names a day stands for the
/// whole of it. @throws Failure where it cannot be understood
std::string condition_clause(const Columns& columns, const std::string& condition);

}  // namespace consoledb::console
