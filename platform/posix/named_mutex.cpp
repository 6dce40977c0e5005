#include "platform/named_mutex.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "platform/stop_signal.h"

namespace consoledb::platform {

struct NamedMutex::State {
  std::mutex mutex;
  std::condition_variable freed;
  bool held = false;
};

NamedMutex::NamedMutex(const char* name) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<State>> known;
  const std::lock_guard lock(mutex);
  std::weak_ptr<State>& mine = known[name];
  state_ = mine.lock();
  if (state_ == nullptr) mine = state_ = std::make_shared<State>();
}

NamedMutex::~NamedMutex() = default;

bool NamedMutex::lock(int milliseconds, const StopSignal* stop) noexcept {
  using std::chrono::steady_clock;
  constexpr std::chrono::milliseconds between_looks_at_the_signal(10);
  std::unique_lock lock(state_->mutex);
  const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  const auto is_free = [&] { return !state_->held; };
  while (stop == nullptr || !stop->raised()) {
    const auto next = stop == nullptr ? end : std::min(end, steady_clock::now() + between_looks_at_the_signal);
    if (state_->freed.wait_until(lock, next, is_free)) {
      state_->held = true;
      return true;
    }
    if (next == end) return false;
  }
  return false;
}

void NamedMutex::unlock() noexcept {
  const std::lock_guard lock(state_->mutex);
  state_->held = false;
  state_->freed.notify_one();
}

std::intptr_t NamedMutex::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_.get()); }

}  // namespace consoledb::platform
