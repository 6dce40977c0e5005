#pragma once

namespace consoledb::serverlink {

/// Sends one heartbeat and notes whether it was sent, see get_connect_status.
void send_heartbeat() noexcept;

}  // namespace consoledb::serverlink
