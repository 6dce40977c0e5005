#pragma once

#include <string>

#include "console/desktop.h"
#include "console/page.h"

namespace consoledb::console {

/// Writes a table into a .csv or .xlsx file, by its ending: the headings, then the rows. A cell is a text, whatever it
/// begins with. @throws Failure where the ending is another one, where there is such a file and it may not be replaced,
/// and where it cannot be written: then no part of it is left
void export_table(const Table& table, const std::string& path, bool overwrite, Language language,
                  ListeningDesktop& desktop);

}  // namespace consoledb::console
