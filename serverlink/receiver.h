#pragma once

#include <memory>

#include "consoledb/desktop.h"
#include "platform/stop_signal.h"
#include "serverlink/link.h"

namespace consoledb::serverlink {

/// Receives and handles the system server's messages, over whatever link is at hand, until the stop signal is raised.
/// A thread of its own runs it. @param desktop may be used by that thread
/// @param link holds the link while a message is read from it: it outlives a thread that is ended by force, so that
/// such a thread does not keep the link's socket open
void receive_messages(Desktop& desktop, const platform::StopSignal& stop, std::shared_ptr<Link>& link) noexcept;

}  // namespace consoledb::serverlink
