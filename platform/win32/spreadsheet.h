#pragma once

#include <memory>

#include "consoledb/desktop.h"

namespace consoledb::platform {

/// Starts the system's spreadsheet application through OLE automation, on a thread that serves its messages or has
/// no windows; null where it is not installed or does not start. COM is initialised on the calling thread for as long
/// as the object lives.
std::unique_ptr<Spreadsheet> start_spreadsheet_application();

}  // namespace consoledb::platform
