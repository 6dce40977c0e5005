#pragma once

#include "console/commands.h"

namespace consoledb::console {

/// What the command takes.
Parameters link_parameters();

/// Connects to the system server, tells on the standard output what it sends for a time, fetches a file where one is
/// wanted, and stops. @return the exit code @throws Failure
int watch_link(const Given& given, const Manner& manner);

}  // namespace consoledb::console
