#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace consoledb::platform {

/// A background thread that is waited for within a time, and given up with this object.
class Thread {
 public:
  /// Starts it. The body owns all that it touches, since it may outlast this object; what escapes it is dropped.
  /// @throws std::exception where the system cannot start it.
  explicit Thread(std::function<void()> body);
  /// Gives up a thread that has not ended. On Windows a message box that it shows is closed and, should that not end
  /// it, it is ended by force. Elsewhere it goes on until its body returns.
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  /// Waits for its end, for a time. On Windows the waiting thread's windows are sent what others send them meanwhile:
  /// the thread may be waiting for just that. @return whether it has ended.
  bool wait(int milliseconds) noexcept;

  /// On Windows the thread's handle; elsewhere a number that only tells it from others. Never -1.
  [[nodiscard]] std::intptr_t handle() const noexcept;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

/// Keeps this library loaded until the process ends, since threads run its code.
void stay_loaded() noexcept;

}  // namespace consoledb::platform
