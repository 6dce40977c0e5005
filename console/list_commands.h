#pragma once

#include <string>

#include "ui/memory/list.h"

namespace consoledb::console {

/// Sorts a list by a column, given by its heading (UTF-8): as numbers where all of its texts are such, as times
/// of day where some are, else as texts. @throws Failure where there is no such column.
void sort_list(ui::MemoryList& list, const std::string& heading, bool descending);

/// Writes a list into an .xlsx file. @throws Failure
void export_list(ui::MemoryList& list, const std::string& path);

}  // namespace consoledb::console
