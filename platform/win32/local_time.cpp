#include "platform/local_time.h"

#include <windows.h>

#include <atomic>

namespace consoledb::platform {
namespace {

LocalTime system_clock() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::atomic<LocalTime (*)()> current_clock{system_clock};

}  // namespace

LocalTime local_time() noexcept { return current_clock.load()(); }

void replace_local_clock(LocalTime (*clock)()) noexcept { current_clock = clock != nullptr ? clock : system_clock; }

std::int64_t steady_milliseconds() noexcept { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace consoledb::platform
