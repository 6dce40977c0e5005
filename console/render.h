#pragma once

#include <iosfwd>

#include "console/views.h"

namespace consoledb::console {

/// Writes a page for a person, in UTF-8.
void write_text(std::ostream& out, const Page& page);
/// Writes a page as one JSON object: its fields under their names, a tree as the array "items" in display
/// order, each item with its depth, a list as the array "rows", each row with its data as "id", and a text as "text".
void write_json(std::ostream& out, const Page& page);

}  // namespace consoledb::console
