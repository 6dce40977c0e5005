#include "platform/local_time.h"

#include <atomic>
#include <ctime>

namespace consoledb::platform {
namespace {

LocalTime system_clock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::atomic<LocalTime (*)()> current_clock{system_clock};

}  // namespace

LocalTime local_time() noexcept { return current_clock.load()(); }

void replace_local_clock(LocalTime (*clock)()) noexcept { current_clock = clock != nullptr ? clock : system_clock; }

std::int64_t steady_milliseconds() noexcept {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace consoledb::platform
