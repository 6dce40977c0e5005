#pragma once

#include <memory>

namespace consoledb::platform {

class StopSignal;

/// A lock that knows its owner, so that a thread that asks for it twice is told instead of stopped.
class OwnedLock {
 public:
  enum class Outcome {
    acquired,
    already_owned,  ///< by this thread; nothing was acquired
    abandoned,      ///< acquired, but its last owner was ended by force: what it guards is in an unknown state
    stopped,        ///< the stop signal was raised before it was free; nothing was acquired
  };

  OwnedLock();
  ~OwnedLock();
  OwnedLock(const OwnedLock&) = delete;
  OwnedLock& operator=(const OwnedLock&) = delete;

  /// Waits until the lock is free or the stop signal, if any, is raised.
  Outcome acquire(const StopSignal* stop = nullptr);
  void release() noexcept;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace consoledb::platform
