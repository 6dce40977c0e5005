#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace consoledb::test {

/// The descriptors and threads of this process.
inline std::ptrdiff_t handle_count() {
  using std::filesystem::directory_iterator;
  return std::distance(directory_iterator("/proc/self/fd"), {}) +
         std::distance(directory_iterator("/proc/self/task"), {});
}

/// Of a thread that has ended and was not joined.
inline constexpr std::ptrdiff_t handles_of_an_ended_thread = 0;
/// The mappings of this process's memory: such a thread keeps the two of its stack. None where a sanitizer makes its
/// own.
inline std::ptrdiff_t mapping_count() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  std::ifstream maps("/proc/self/maps");
  return std::count(std::istreambuf_iterator<char>(maps), {}, '\n');
#else
  return 0;
#endif
}

/// No thread is ended by force here.
inline constexpr std::ptrdiff_t handles_lost_by_force = 0;
inline constexpr int stops_by_force = 100;
inline void rest_without_lock() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
inline void freeze(std::intptr_t /*thread*/) {}

}  // namespace consoledb::test
