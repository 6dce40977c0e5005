#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace consoledb::platform {

/// Holds a static object that is never destroyed, since threads may outlast what is destroyed when the library unloads.
template <class T>
class NeverDestroyed {
 public:
  template <class... Arguments>
  explicit NeverDestroyed(Arguments&&... arguments)
      : object_(*new (storage_) T(std::forward<Arguments>(arguments)...)) {}
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;

  T& operator*() const noexcept { return object_; }

 private:
  alignas(T) std::byte storage_[sizeof(T)];
  T& object_;
};

}  // namespace consoledb::platform
