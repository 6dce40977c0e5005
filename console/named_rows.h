#pragma once

/// @file
/// Rows of a table that people name by a number, other than clients, departments and records.

#include <string>

#include "console/text.h"

namespace consoledb::console {

struct NamedRows {
  std::string name{};        ///< of the kind, as descriptions tell it
  Text title{};              ///< what one of them is called
  std::string view{};        ///< the view that shows them
  std::string column{};      ///< its column with their numbers
  std::string from{};        ///< the table, or several joined
  std::string key{};         ///< the column of `from` with the number
  std::string label{};       ///< what a person calls a row: a column of `from`, or an expression
  std::string department{};  ///< the column of `from` with the department that a row belongs to; empty: to none
};

/// Looks one up in the account's scope. @return its label @throws Failure where it is not there or outside
std::string find_row(const NamedRows& rows, int number);

extern const NamedRows account_rows;
extern const NamedRows level_rows;
extern const NamedRows person_rows;

}  // namespace consoledb::console
