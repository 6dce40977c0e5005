#pragma once

#include "consoledb/cstring.h"

namespace consoledb::serverlink {

/// The caption by which the window for the server's messages is looked up. From any thread.
CString message_window_caption();

}  // namespace consoledb::serverlink
