#include "platform/owned_lock.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/stop_signal.h"

namespace consoledb::platform {

namespace {
constexpr int poll_milliseconds = 10;
}

struct OwnedLock::State {
  std::mutex mutex;
  std::atomic<std::thread::id> owner;
};

OwnedLock::OwnedLock() : state_(std::make_unique<State>()) {}
OwnedLock::~OwnedLock() = default;

OwnedLock::Outcome OwnedLock::acquire(const StopSignal* stop) {
  if (state_->owner == std::this_thread::get_id()) return Outcome::already_owned;
  if (stop == nullptr) {
    state_->mutex.lock();
  } else {
    while (!state_->mutex.try_lock()) {
      if (stop->wait(poll_milliseconds)) return Outcome::stopped;
    }
  }
  state_->owner = std::this_thread::get_id();
  return Outcome::acquired;  // threads are never ended by force here, so none is ever abandoned
}

void OwnedLock::release() noexcept {
  state_->owner = std::thread::id{};
  state_->mutex.unlock();
}

}  // namespace consoledb::platform
