#pragma once

#include <atomic>
#include <cstdint>

namespace consoledb::platform {

/// A flag that tells background threads to end, and ends their waits. From any thread.
class StopSignal {
 public:
  /// @throws std::system_error where the system cannot give one.
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void raise() noexcept;
  void clear() noexcept;
  [[nodiscard]] bool raised() const noexcept { return raised_; }
  /// Waits until it is raised, or for a time. @return whether it is raised.
  bool wait(int milliseconds) const noexcept;

  /// A descriptor (on Windows a socket) that is readable while the signal is raised.
  [[nodiscard]] std::intptr_t handle() const noexcept { return handle_; }

 private:
  std::atomic<bool> raised_ = false;
  std::intptr_t handle_;
};

}  // namespace consoledb::platform
