#include "platform/owned_lock.h"

#include <windows.h>

#include <system_error>

namespace consoledb::platform {

/// The system's own mutex: it tells when its owner was ended by force. It lets its owner in again, which `held` tells;
/// that is touched by the owner only.
struct OwnedLock::State {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  bool held = false;
};

OwnedLock::OwnedLock() : state_(std::make_unique<State>()) {}
OwnedLock::~OwnedLock() { CloseHandle(state_->mutex); }

OwnedLock::Outcome OwnedLock::acquire() {
  const DWORD result = WaitForSingleObject(state_->mutex, INFINITE);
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
