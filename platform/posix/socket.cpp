#include "platform/socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/stop_signal.h"

namespace consoledb::platform {
namespace {

/// Waiting for several things within one time.
class Deadline {
 public:
  explicit Deadline(int milliseconds) noexcept : end_(now() + milliseconds) {}

  [[nodiscard]] int left() const noexcept {
    return static_cast<int>(std::clamp<std::int64_t>(end_ - now(), 0, INT_MAX));
  }
  /// poll until something happens or the time is up, whatever signals arrive. @return as poll.
  int poll(pollfd* descriptors, nfds_t count) const noexcept {
    int result = 0;
    do result = ::poll(descriptors, count, left());
    while (result == -1 && errno == EINTR);
    return result;
  }

 private:
  static std::int64_t now() noexcept {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
  }

  std::int64_t end_;
};

int descriptor(std::intptr_t handle) noexcept { return static_cast<int>(handle); }

/// Waits until the socket is ready or the stop signal, if any, is raised. @return whether one of them is.
bool await(std::intptr_t socket, short events, const Deadline& deadline, const StopSignal* stop) noexcept {
  pollfd waited[] = {{descriptor(socket), events, 0}, {stop != nullptr ? descriptor(stop->handle()) : -1, POLLIN, 0}};
  const int ready = deadline.poll(waited, std::size(waited));
  if (ready == 0) errno = ETIMEDOUT;
  return ready > 0;
}

bool is_raised(const StopSignal* stop) noexcept { return stop != nullptr && stop->raised(); }

/// The outcome of a connect that goes on in the background.
bool await_connection(std::intptr_t socket, const Deadline& deadline, const StopSignal* stop) noexcept {
  if (!await(socket, POLLOUT, deadline, stop)) return false;
  int error = ECANCELED;
  socklen_t size = sizeof error;
  if (!is_raised(stop) && ::getsockopt(descriptor(socket), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  errno = error;
  return error == 0;
}

}  // namespace

void start_sockets() noexcept {}

bool await_bytes(std::intptr_t socket, int milliseconds, const StopSignal& stop) noexcept {
  return await(socket, POLLIN, Deadline(milliseconds), &stop) && !stop.raised();
}

void shut_down(std::intptr_t socket) noexcept { ::shutdown(descriptor(socket), SHUT_RDWR); }

Socket Socket::stream() noexcept { return Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)); }

bool Socket::connect(std::uint32_t address, std::uint16_t port, int milliseconds, const StopSignal* stop) noexcept {
  if (address == INADDR_ANY) {  // no address of a peer, but this system would take it for its own
    errno = EADDRNOTAVAIL;
    return false;
  }
  const Deadline deadline(milliseconds);
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_addr.s_addr = htonl(address);
  peer.sin_port = htons(port);

  if (!set_blocking(false)) return false;
  const bool connected = (::connect(descriptor(handle_), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
                          (errno == EINPROGRESS && await_connection(handle_, deadline, stop))) &&
                         set_blocking(true);
  const int error = errno;
  if (!connected) *this = stream();
  errno = error;
  return connected;
}

bool Socket::switch_off_send_delay() const noexcept {
  const int on = 1;
  return ::setsockopt(descriptor(handle_), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool Socket::set_receive_time_out(int milliseconds) const noexcept {
  const timeval time{milliseconds / 1000, milliseconds % 1000 * 1000L};
  return ::setsockopt(descriptor(handle_), SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time) == 0;
}

bool Socket::set_blocking(bool blocks) noexcept {
  const int flags = ::fcntl(descriptor(handle_), F_GETFL);
  if (flags == -1) return false;
  if (::fcntl(descriptor(handle_), F_SETFL, blocks ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == -1) return false;
  blocks_ = blocks;
  return true;
}

Socket::Sent Socket::send(const void* bytes, std::size_t size, int milliseconds,
                          const StopSignal* stop) const noexcept {
  const Deadline deadline(milliseconds);
  const char* next = static_cast<const char*>(bytes);
  const char* const end = next + size;
  while (next != end) {
    if (is_raised(stop)) return {.whole = false, .framing_lost = next != bytes};
    const ssize_t sent =
        ::send(descriptor(handle_), next, static_cast<std::size_t>(end - next), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      next += sent;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return {.whole = false, .framing_lost = next != bytes};
    if (!await(handle_, POLLOUT, deadline, stop)) return {.whole = false, .framing_lost = true};
  }
  return {.whole = true, .framing_lost = false};
}

Receipt Socket::receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds,
                        const StopSignal* stop) const noexcept {
  const Deadline deadline(milliseconds);
  count = 0;
  while (true) {
    if (is_raised(stop)) return Receipt::stopped;
    const ssize_t received = ::recv(descriptor(handle_), buffer, size, MSG_DONTWAIT);
    if (received > 0) count = static_cast<std::size_t>(received);
    if (received >= 0) return received > 0 ? Receipt::data : Receipt::closed;
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return Receipt::failed;
    if (!blocks_) return Receipt::would_block;
    if (!await(handle_, POLLIN, deadline, stop)) return errno == ETIMEDOUT ? Receipt::timed_out : Receipt::failed;
  }
}

void Socket::shut_down() const noexcept {
  if (handle_ != none) platform::shut_down(handle_);
}

void Socket::close() noexcept {
  if (handle_ != none) ::close(descriptor(handle_));
  handle_ = none;
}

}  // namespace consoledb::platform
