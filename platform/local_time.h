#pragma once

#include <cstdint>

namespace consoledb::platform {

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};

/// The wall clock in local time.
LocalTime local_time() noexcept;

/// Puts another clock in the place of the system's, null brings it back.
void replace_local_clock(LocalTime (*clock)()) noexcept;

/// Milliseconds of a clock that only goes forward; cheap, and exact to some 10 ms.
std::int64_t steady_milliseconds() noexcept;

}  // namespace consoledb::platform
