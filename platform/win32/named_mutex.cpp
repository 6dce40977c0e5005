#include "platform/named_mutex.h"

#include <windows.h>

#include <system_error>

namespace consoledb::platform {

struct NamedMutex::State {
  HANDLE mutex = nullptr;
};

NamedMutex::NamedMutex(const char* name) : state_(std::make_shared<State>()) {
  const HANDLE made = CreateMutexA(nullptr, TRUE, name);
  state_->mutex = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name);
  if (state_->mutex != nullptr) {
    ReleaseMutex(state_->mutex);  // held where it was made just now; another one's stays as it is
  } else {
    state_->mutex = CreateMutexA(nullptr, FALSE, nullptr);
  }
  if (made != nullptr) CloseHandle(made);
  if (state_->mutex == nullptr) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

NamedMutex::~NamedMutex() { CloseHandle(state_->mutex); }

bool NamedMutex::lock(int milliseconds) noexcept {
  const DWORD result = WaitForSingleObject(state_->mutex, static_cast<DWORD>(milliseconds));
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void NamedMutex::unlock() noexcept { ReleaseMutex(state_->mutex); }

std::intptr_t NamedMutex::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_->mutex); }

}  // namespace consoledb::platform
