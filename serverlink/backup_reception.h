#pragma once

#include <cstdint>

namespace consoledb::serverlink {

inline constexpr std::uint16_t backup_port = 20755;

/// How long a transfer waits, in milliseconds; for connecting and sending see limits().
struct ReceptionTimes {
  int start = 1'000;     ///< for the console to show its progress window
  int silence = 30'000;  ///< for the server's next bytes
  int glance = 500;      ///< of these, between looks at whether the window is still there
};

/// Tests shorten them, before there are transfers.
ReceptionTimes& reception_times() noexcept;

}  // namespace consoledb::serverlink
