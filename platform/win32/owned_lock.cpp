#include "platform/owned_lock.h"

#include <windows.h>

#include <system_error>

#include "platform/stop_signal.h"

namespace consoledb::platform {

namespace {
constexpr DWORD poll_milliseconds = 10;
}

/// The system's own mutex: it tells when its owner was ended by force. It lets its owner in again, which `held` tells;
/// that is touched by the owner only.
struct OwnedLock::State {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  bool held = false;
};

OwnedLock::OwnedLock() : state_(std::make_unique<State>()) {}
OwnedLock::~OwnedLock() { CloseHandle(state_->mutex); }

OwnedLock::Outcome OwnedLock::acquire(const StopSignal* stop) {
  DWORD result = WaitForSingleObject(state_->mutex, stop != nullptr ? poll_milliseconds : INFINITE);
  while (result == WAIT_TIMEOUT) {
    if (stop->raised()) return Outcome::stopped;
    result = WaitForSingleObject(state_->mutex, poll_milliseconds);
  }
  if (result == WAIT_FAILED) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  if (result == WAIT_OBJECT_0 && state_->held) {
    ReleaseMutex(state_->mutex);
    return Outcome::already_owned;
  }
  state_->held = true;
  return result == WAIT_ABANDONED ? Outcome::abandoned : Outcome::acquired;
}

void OwnedLock::release() noexcept {
  state_->held = false;
  ReleaseMutex(state_->mutex);
}

}  // namespace consoledb::platform
