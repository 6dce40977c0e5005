#pragma once

#include <ctime>
#include <filesystem>
#include <iterator>

namespace consoledb::test {

/// The descriptors and threads of this process.
inline std::ptrdiff_t handle_count() {
  using std::filesystem::directory_iterator;
  return std::distance(directory_iterator("/proc/self/fd"), {}) +
         std::distance(directory_iterator("/proc/self/task"), {});
}

/// No thread is ended by force here.
inline constexpr std::ptrdiff_t handles_lost_by_force = 0;

inline std::clock_t processor_milliseconds() { return std::clock() * 1000 / CLOCKS_PER_SEC; }

}  // namespace consoledb::test
