#pragma once

#include <cstdint>

#include "platform/stop_signal.h"

namespace consoledb::serverlink {

inline constexpr std::uint16_t datagram_port = 8011;
inline constexpr std::uint16_t stream_port = 20751;

/// Takes the port, on every address of this machine, and drops what arrives until the stop signal is raised. A port
/// that cannot be had is logged, once in the life of the process; then it only waits.
void drop_datagrams(std::uint16_t port, const platform::StopSignal& stop) noexcept;
void drop_connections(std::uint16_t port, const platform::StopSignal& stop) noexcept;

}  // namespace consoledb::serverlink
