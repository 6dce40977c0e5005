#pragma once

/// @file
/// Comparing two ways of doing the same, in turn, so that a machine whose speed drifts slows both alike.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace consoledb::bench {

/// A short run only proves that the benchmarks work.
inline bool quick() { return std::getenv("BENCH_QUICK") != nullptr; }
inline int round_trip_milliseconds() {
  const char* milliseconds = std::getenv("BENCH_ROUND_TRIP");
  return milliseconds != nullptr ? std::atoi(milliseconds) : 0;
}
inline int pairs() {
  if (quick() || round_trip_milliseconds() > 10) return 1;
  return round_trip_milliseconds() > 0 ? 5 : 15;
}
inline int rows() { return quick() ? 5'000 : 500'000; }

inline double seconds(auto&& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
  return values[values.size() / 2];
}

/// Times `bare` and `ours` in turn and reports the medians, and the median of the pairs' ratios ours/bare.
void compare(benchmark::State& state, auto&& bare, auto&& ours) {
  std::vector<double> bare_times;
  std::vector<double> our_times;
  std::vector<double> ratios;
  for ([[maybe_unused]] auto iteration : state) {
    bare_times.push_back(seconds(bare));
    our_times.push_back(seconds(ours));
    ratios.push_back(our_times.back() / bare_times.back());
    state.SetIterationTime(our_times.back());
  }
  state.counters["bare_ms"] = 1000 * median(bare_times);
  state.counters["ours_ms"] = 1000 * median(our_times);
  state.counters["ratio"] = median(ratios);
}

/// A line of what the system tells of this process's memory.
inline long status_kilobytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name)) return std::stol(line.substr(name.size()));
  }
  return 0;
}
inline long peak_kilobytes() { return status_kilobytes("VmHWM:"); }
inline double resident_kilobytes() { return static_cast<double>(status_kilobytes("VmRSS:")); }

/// By how many kilobytes the action raises the peak of the process's memory above what it held before.
double peak_growth(auto&& action) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts anew
  const long before = peak_kilobytes();
  action();
  return static_cast<double>(peak_kilobytes() - before);
}

}  // namespace consoledb::bench
