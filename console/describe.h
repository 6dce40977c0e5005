#pragma once

#include "console/json.h"

namespace consoledb::console {

/// The views and actions that the account at hand may have, as data from which a page can be drawn: names, titles and
/// help in a language, parameters with their kinds, ranges and choices, columns, and what is asked.
Json describe(Language language);

/// How a description names a kind of column.
const char* name_of(ColumnKind kind);

}  // namespace consoledb::console
