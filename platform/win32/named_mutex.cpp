#include "platform/named_mutex.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

#include "platform/stop_signal.h"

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

bool NamedMutex::lock(int milliseconds, const StopSignal* stop) noexcept {
  constexpr ULONGLONG between_looks_at_the_signal = 10;
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (stop == nullptr || !stop->raised()) {
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG left = now < end ? end - now : 0;
    const ULONGLONG time = stop == nullptr ? left : std::min(left, between_looks_at_the_signal);
    const DWORD result = WaitForSingleObject(state_->mutex, static_cast<DWORD>(time));
    if (result != WAIT_TIMEOUT) return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    if (time == left) return false;
  }
  return false;
}

void NamedMutex::unlock() noexcept { ReleaseMutex(state_->mutex); }

std::intptr_t NamedMutex::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_->mutex); }

}  // namespace consoledb::platform
