#include "platform/stop_signal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/local_time.h"

namespace consoledb::platform {

StopSignal::StopSignal() : handle_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (handle_ == -1) throw std::system_error(errno, std::generic_category());
}

StopSignal::~StopSignal() { ::close(static_cast<int>(handle_)); }

void StopSignal::raise() noexcept {
  raised_ = true;
  ::eventfd_write(static_cast<int>(handle_), 1);
}

void StopSignal::clear() noexcept {
  raised_ = false;
  eventfd_t count = 0;
  ::eventfd_read(static_cast<int>(handle_), &count);
}

bool StopSignal::wait(int milliseconds) const noexcept {
  pollfd waited{static_cast<int>(handle_), POLLIN, 0};
  const std::int64_t end = steady_milliseconds() + milliseconds;
  std::int64_t left = milliseconds;
  // A signal that the host handles does not end the wait.
  while (::poll(&waited, 1, static_cast<int>(left)) < 0 && errno == EINTR) {
    left = std::max<std::int64_t>(0, end - steady_milliseconds());
  }
  return raised_;
}

}  // namespace consoledb::platform
