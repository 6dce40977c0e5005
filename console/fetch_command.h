#pragma once

#include "console/commands.h"

namespace consoledb::console {

Parameters fetch_parameters();
/// Fetches a backed-up file from the system server. @param folder where it is put without a path of its own
/// @return the exit code
int fetch_backup(const Given& given, const std::string& folder, const Manner& manner);

}  // namespace consoledb::console
