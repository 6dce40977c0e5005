#pragma once

#include <memory>
#include <stdexcept>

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

/// Holds a lock for a scope. What it guards is whole whenever a thread may be ended by force, so one that was abandoned
/// is taken over as it is.
class Holding {
 public:
  /// @throws std::logic_error where this thread holds it already, std::system_error where the system fails.
  explicit Holding(OwnedLock& lock) : lock_(lock) {
    if (lock_.acquire() == OwnedLock::Outcome::already_owned) throw std::logic_error("a lock is held twice");
  }
  ~Holding() { lock_.release(); }
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;

 private:
  OwnedLock& lock_;
};

}  // namespace consoledb::platform
