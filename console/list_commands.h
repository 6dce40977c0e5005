#pragma once

#include <string>

#include "console/desktop.h"
#include "ui/memory/list.h"

namespace consoledb::console {

/// Sorts a list by a column, given by its heading (UTF-8): as numbers or as times of day where all of its
/// texts are such, else as texts. @throws Failure where there is no such column.
void sort_list(ui::MemoryList& list, const std::string& heading, bool descending);

/// Exports a list by the console's desktop. @throws Failure
void export_list(ui::MemoryList& list, const ConsoleDesktop& desktop);

}  // namespace consoledb::console
