#pragma once

/// @file
/// Conditions on columns, as a person types them: a column, a comparison, a value.

#include <string>

#include "console/page.h"

namespace consoledb::console {

/// The further condition of a query (" and …") that a condition states: one of = != < <= > >= between a column of the
/// view and a value, or ~ and !~: the column contains the text, or does not. A value that names a day stands for the
/// whole of it. @throws Failure where it cannot be understood
std::string condition_clause(const Columns& columns, const std::string& condition);

}  // namespace consoledb::console
