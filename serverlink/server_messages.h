#pragma once

/// @file
/// What the module does with the system server's messages, on the thread that receives them.

#include "consoledb/desktop.h"
#include "platform/stop_signal.h"
#include "serverlink/framing.h"

namespace consoledb::serverlink {

/// Handles one message: forwards it to the console's message window, tells the administrator, or drops it. Returns when
/// the window has handled it, or the administrator has closed the box.
void handle(const Message& message, Desktop& desktop, const platform::StopSignal& stop) noexcept;

/// Writes a text with the last error's code for a developer, unless a stop has been asked for.
/// @param format a text with one "%d"
void write_debug_text(Desktop& desktop, const platform::StopSignal& stop, const char* format) noexcept;

}  // namespace consoledb::serverlink
