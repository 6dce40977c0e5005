#include "platform/thread.h"

#include <process.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

namespace consoledb::platform {
namespace {

constexpr int message_box_milliseconds = 5'000;  // a desktop may take seconds to take a window away
constexpr DWORD force_milliseconds = 1'000;

bool shows_dialog(unsigned thread) noexcept {
  bool found = false;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM result) -> BOOL {
        char name[16] = "";
        GetClassNameA(window, name, sizeof name);
        *reinterpret_cast<bool*>(result) = lstrcmpA(name, "#32770") == 0;
        return !*reinterpret_cast<bool*>(result);
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

unsigned __stdcall run(void* argument) {
  try {
    (*static_cast<std::function<void()>*>(argument))();
  } catch (...) {  // NOLINT(bugprone-empty-catch): there is nobody to tell
  }
  return 0;
}

}  // namespace

/// The thread only borrows its body: what the body owns is freed also where the thread was ended by force.
struct Thread::State {
  std::function<void()> body;
  HANDLE thread = nullptr;
  unsigned id = 0;
};

Thread::Thread(std::function<void()> body) : state_(std::make_shared<State>(std::move(body))) {
  state_->thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, run, &state_->body, 0, &state_->id));
  if (state_->thread == nullptr) throw std::system_error(errno, std::generic_category());
}

Thread::~Thread() {
  bool ended = wait(0);
  if (!ended && shows_dialog(state_->id)) {
    PostThreadMessageA(state_->id, WM_QUIT, 0, 0);
    ended = wait(message_box_milliseconds);
  }
  if (!ended) {
    TerminateThread(state_->thread, 0);
    ended = WaitForSingleObject(state_->thread, force_milliseconds) == WAIT_OBJECT_0;
  }
  if (!ended) static_cast<void>(new std::shared_ptr<State>(state_));  // its body stays for ever, since it may still run
  CloseHandle(state_->thread);
}

bool Thread::wait(int milliseconds) noexcept {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (true) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now < end ? static_cast<DWORD>(end - now) : 0;
    const DWORD result = MsgWaitForMultipleObjects(1, &state_->thread, FALSE, left, QS_SENDMESSAGE);
    if (result != WAIT_OBJECT_0 + 1) return result == WAIT_OBJECT_0;
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    if (left == 0) return WaitForSingleObject(state_->thread, 0) == WAIT_OBJECT_0;  // however many are still sent
  }
}

std::intptr_t Thread::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_->thread); }

void stay_loaded() noexcept {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCSTR>(&stay_loaded), &module);
}

}  // namespace consoledb::platform
