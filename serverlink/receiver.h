#pragma once

#include "consoledb/desktop.h"
#include "platform/stop_signal.h"

namespace consoledb::serverlink {

/// Receives and handles the system server's messages, over whatever link is at hand, until the stop signal is raised.
/// A thread of its own runs it. @param desktop may be used by that thread
void receive_messages(Desktop& desktop, const platform::StopSignal& stop) noexcept;

}  // namespace consoledb::serverlink
