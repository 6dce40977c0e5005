#include "platform/thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace consoledb::platform {

struct Thread::State {
  std::mutex mutex;
  std::condition_variable ending;
  bool ended = false;
  std::thread thread;  ///< touched by the owner only
};

Thread::Thread(std::function<void()> body) : state_(std::make_shared<State>()) {
  state_->thread = std::thread([state = state_, body = std::move(body)]() mutable {
    try {
      body();
    } catch (...) {  // NOLINT(bugprone-empty-catch): there is nobody to tell
    }
    body = nullptr;
    const std::lock_guard lock(state->mutex);
    state->ended = true;
    state->ending.notify_all();
  });
}

Thread::~Thread() {
  if (state_->thread.joinable()) state_->thread.detach();
}

bool Thread::wait(int milliseconds) noexcept {
  {
    std::unique_lock lock(state_->mutex);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (!state_->ending.wait_until(lock, end, [&] { return state_->ended; })) return false;
  }
  if (state_->thread.joinable()) state_->thread.join();
  return true;
}

std::intptr_t Thread::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_.get()); }

void stay_loaded() noexcept {}  // the library is linked so

}  // namespace consoledb::platform
