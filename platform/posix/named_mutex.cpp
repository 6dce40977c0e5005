#include "platform/named_mutex.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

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

bool NamedMutex::lock(int milliseconds) noexcept {
  std::unique_lock lock(state_->mutex);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  if (!state_->freed.wait_until(lock, end, [&] { return !state_->held; })) return false;
  state_->held = true;
  return true;
}

void NamedMutex::unlock() noexcept {
  const std::lock_guard lock(state_->mutex);
  state_->held = false;
  state_->freed.notify_one();
}

std::intptr_t NamedMutex::handle() const noexcept { return reinterpret_cast<std::intptr_t>(state_.get()); }

}  // namespace consoledb::platform
