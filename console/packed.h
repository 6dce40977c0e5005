#pragma once

/// @file
/// Several values in one column of a list that the module fills, which has fewer columns than they need.

#include <string>
#include <vector>

#include "consoledb/cstring.h"

namespace consoledb::console {

/// An expression for the column of a query that holds the values of several expressions. Only the last keeps the
/// character that stands between them.
std::string packed(const std::vector<std::string>& expressions);
/// Takes apart what such a column gave.
std::vector<CString> unpacked(const CString& text, std::size_t count);

}  // namespace consoledb::console
