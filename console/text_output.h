#pragma once

#include <iosfwd>

#include "console/page.h"

namespace consoledb::console {

/// Writes a page for a person at a terminal.
void write_text(std::ostream& out, const Page& page, Language language);
void write_fields(std::ostream& out, const Fields& fields, Language language);

}  // namespace consoledb::console
