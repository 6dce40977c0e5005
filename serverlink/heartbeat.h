#pragma once

#include "platform/stop_signal.h"

namespace consoledb::serverlink {

/// Sends one heartbeat and notes whether it was sent, see get_connect_status; not once the stop signal is raised.
void send_heartbeat(const platform::StopSignal& stop) noexcept;

/// Sends a heartbeat every 5 s until the stop signal is raised. A thread of its own runs it.
void send_heartbeats(const platform::StopSignal& stop) noexcept;

}  // namespace consoledb::serverlink
