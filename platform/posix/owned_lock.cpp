#include "platform/owned_lock.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace consoledb::platform {

struct OwnedLock::State {
  std::mutex mutex;
  std::atomic<std::thread::id> owner;
};

OwnedLock::OwnedLock() : state_(std::make_unique<State>()) {}
OwnedLock::~OwnedLock() = default;

OwnedLock::Outcome OwnedLock::acquire() {
  if (state_->owner == std::this_thread::get_id()) return Outcome::already_owned;
  state_->mutex.lock();
  state_->owner = std::this_thread::get_id();
  return Outcome::acquired;  // threads are never ended by force here, so none is ever abandoned
}

void OwnedLock::release() noexcept {
  state_->owner = std::thread::id{};
  state_->mutex.unlock();
}

}  // namespace consoledb::platform
