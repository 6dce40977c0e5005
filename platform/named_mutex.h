#pragma once

#include <cstdint>
#include <memory>

namespace consoledb::platform {

class StopSignal;

/// A mutex that everyone who gives its name shares: on Windows all processes of the session, elsewhere the threads of
/// this one. On Windows one that was left held by a thread that is gone is taken over; elsewhere no thread is ended by
/// force.
class NamedMutex {
 public:
  /// Opens the mutex, and makes it, free, where it does not exist. Where the name cannot be used, the mutex is this
  /// object's own. @throws std::exception where the system cannot give one.
  explicit NamedMutex(const char* name);
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  /// Waits for it, for a time at most, or until the stop signal (if any) is raised. @return whether it is held now.
  bool lock(int milliseconds, const StopSignal* stop = nullptr) noexcept;
  void unlock() noexcept;

  /// What the system knows it by (elsewhere than on Windows a number that only tells it from others), never -1.
  [[nodiscard]] std::intptr_t handle() const noexcept;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace consoledb::platform
