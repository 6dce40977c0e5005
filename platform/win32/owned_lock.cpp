#include "platform/owned_lock.h"

#include <windows.h>

#include <atomic>
#include <system_error>

namespace consoledb::platform {

/// The system's own mutex: it tells when its owner was ended by force.
struct OwnedLock::State {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  std::atomic<DWORD> owner = 0;
};

OwnedLock::OwnedLock() : state_(std::make_unique<State>()) {}
OwnedLock::~OwnedLock() { CloseHandle(state_->mutex); }

OwnedLock::Outcome OwnedLock::acquire() {
  if (state_->owner == GetCurrentThreadId()) return Outcome::already_owned;
  const DWORD result = WaitForSingleObject(state_->mutex, INFINITE);
  if (result == WAIT_FAILED) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  state_->owner = GetCurrentThreadId();
  return result == WAIT_ABANDONED ? Outcome::abandoned : Outcome::acquired;
}

void OwnedLock::release() noexcept {
  state_->owner = 0;
  ReleaseMutex(state_->mutex);
}

}  // namespace consoledb::platform
