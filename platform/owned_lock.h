#pragma once

#include <memory>

namespace consoledb::platform {

/// A lock that knows its owner, so that a thread that asks for it twice is told instead of stopped.
class OwnedLock {
 public:
  enum class Outcome {
    acquired,
    already_owned,  ///< by this thread; nothing was acquired
    abandoned,      ///< acquired, but its last owner was ended by force: what it guards is in an unknown state
  };

  OwnedLock();
  ~OwnedLock();
  OwnedLock(const OwnedLock&) = delete;
  OwnedLock& operator=(const OwnedLock&) = delete;

  Outcome acquire();
  void release() noexcept;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace consoledb::platform
