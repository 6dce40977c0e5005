#pragma once

#include "consoledb/desktop.h"

namespace consoledb::platform {

/// The system's own file dialog, over the calling thread's active window. See Desktop::ask_for_file.
/// @throws std::runtime_error where it cannot be shown.
int show_file_dialog(FileChoice choice, const char* filter, CString& path);

}  // namespace consoledb::platform
