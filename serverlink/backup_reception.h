#pragma once

#include <cstdint>

#include "serverlink/file_reception.h"

namespace consoledb::serverlink {

inline constexpr std::uint16_t backup_port = 20755;

/// How long a transfer waits, in milliseconds; for connecting and sending see limits().
struct ReceptionTimes {
  int start = 1'000;  ///< for the console to show its progress window
  Patience next_bytes;
};

/// Tests shorten them, before there are transfers.
ReceptionTimes& reception_times() noexcept;

}  // namespace consoledb::serverlink
