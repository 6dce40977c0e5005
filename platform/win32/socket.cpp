#include "platform/socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>

#include "platform/stop_signal.h"

namespace consoledb::platform {
namespace {

SOCKET native(std::intptr_t handle) noexcept { return static_cast<SOCKET>(handle); }

/// Waiting for several things within one time.
class Deadline {
 public:
  explicit Deadline(int milliseconds) noexcept : end_(GetTickCount64() + static_cast<ULONGLONG>(milliseconds)) {}

  [[nodiscard]] DWORD left() const noexcept {
    const ULONGLONG now = GetTickCount64();
    return now < end_ ? static_cast<DWORD>(end_ - now) : 0;
  }
  [[nodiscard]] timeval left_for_select() const noexcept {
    const DWORD time = left();
    return {static_cast<long>(time / 1000), static_cast<long>(time % 1000 * 1000)};
  }

 private:
  ULONGLONG end_;
};

void add(fd_set& set, SOCKET socket) noexcept { set.fd_array[set.fd_count++] = socket; }

template <class Value>
bool set_option(std::intptr_t handle, int level, int option, Value value) noexcept {
  return setsockopt(native(handle), level, option, reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

enum class Readiness { to_receive, to_send };

/// Waits until the socket is ready, or a connect has failed, or the stop signal, if any, is raised. @return whether one
/// of them is.
bool await(std::intptr_t socket, Readiness readiness, const Deadline& deadline, const StopSignal* stop) noexcept {
  fd_set readable{};
  fd_set writable{};
  fd_set failed{};
  if (readiness == Readiness::to_receive) {
    add(readable, native(socket));
  } else {
    add(writable, native(socket));
    add(failed, native(socket));
  }
  if (stop != nullptr) add(readable, native(stop->handle()));
  timeval time = deadline.left_for_select();
  const int ready = select(0, &readable, &writable, &failed, &time);
  if (ready == 0) WSASetLastError(WSAETIMEDOUT);
  return ready > 0;
}

bool is_raised(const StopSignal* stop) noexcept { return stop != nullptr && stop->raised(); }

/// The outcome of a connect that goes on in the background.
bool await_connection(std::intptr_t socket, const Deadline& deadline, const StopSignal* stop) noexcept {
  if (!await(socket, Readiness::to_send, deadline, stop)) return false;
  int error = WSA_OPERATION_ABORTED;
  int size = sizeof error;
  if (!is_raised(stop) && getsockopt(native(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0)
    error = WSAGetLastError();
  WSASetLastError(error);
  return error == 0;
}

}  // namespace

void start_sockets() noexcept {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
}

bool await_bytes(std::intptr_t socket, int milliseconds, const StopSignal& stop) noexcept {
  return await(socket, Readiness::to_receive, Deadline(milliseconds), &stop) && !stop.raised();
}

void shut_down(std::intptr_t socket) noexcept { shutdown(native(socket), SD_BOTH); }

Socket Socket::stream() noexcept {
  Socket socket(static_cast<std::intptr_t>(::socket(AF_INET, SOCK_STREAM, 0)));
  if (socket.handle_ != none) SetHandleInformation(reinterpret_cast<HANDLE>(socket.handle_), HANDLE_FLAG_INHERIT, 0);
  return socket;
}

bool Socket::connect(std::uint32_t address, std::uint16_t port, int milliseconds, const StopSignal* stop) noexcept {
  const Deadline deadline(milliseconds);
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_addr.s_addr = htonl(address);
  peer.sin_port = htons(port);

  if (!set_blocking(false)) return false;
  const bool connected = (::connect(native(handle_), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
                          (WSAGetLastError() == WSAEWOULDBLOCK && await_connection(handle_, deadline, stop))) &&
                         set_blocking(true);
  const int error = WSAGetLastError();
  if (!connected) *this = stream();
  WSASetLastError(error);
  return connected;
}

bool Socket::switch_off_send_delay() const noexcept { return set_option(handle_, IPPROTO_TCP, TCP_NODELAY, char{1}); }

bool Socket::set_receive_time_out(int milliseconds) const noexcept {
  return set_option(handle_, SOL_SOCKET, SO_RCVTIMEO, static_cast<DWORD>(milliseconds));
}

bool Socket::set_blocking(bool blocks) noexcept {
  u_long non_blocking = blocks ? 0 : 1;
  if (ioctlsocket(native(handle_), static_cast<long>(FIONBIO), &non_blocking) != 0) return false;
  blocks_ = blocks;
  return true;
}

Socket::Sent Socket::send(const void* bytes, std::size_t size, int milliseconds,
                          const StopSignal* stop) const noexcept {
  const Deadline deadline(milliseconds);
  const char* next = static_cast<const char*>(bytes);
  const char* const end = next + size;
  while (next != end) {
    // Only a wait for room sees the signal; a packet that finds room blocks no longer.
    const bool has_room = stop == nullptr || await(handle_, Readiness::to_send, deadline, stop);
    if (is_raised(stop)) return {.whole = false, .framing_lost = next != bytes};
    if (!has_room) return {.whole = false, .framing_lost = true};
    // A blocking send returns when it has taken everything, or too long: how much went out then is not known.
    set_option(handle_, SOL_SOCKET, SO_SNDTIMEO, std::max<DWORD>(deadline.left(), 1));
    const int sent = ::send(native(handle_), next, static_cast<int>(std::min<std::ptrdiff_t>(end - next, 1 << 30)), 0);
    if (sent < 0) return {.whole = false, .framing_lost = next != bytes || WSAGetLastError() == WSAETIMEDOUT};
    next += sent;
  }
  return {.whole = true, .framing_lost = false};
}

Receipt Socket::receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds,
                        const StopSignal* stop) const noexcept {
  count = 0;
  if (is_raised(stop)) return Receipt::stopped;
  if (blocks_ && !await(handle_, Readiness::to_receive, Deadline(milliseconds), stop))
    return WSAGetLastError() == WSAETIMEDOUT ? Receipt::timed_out : Receipt::failed;
  if (is_raised(stop)) return Receipt::stopped;
  const int received =
      recv(native(handle_), static_cast<char*>(buffer), static_cast<int>(std::min<std::size_t>(size, 1 << 30)), 0);
  if (received < 0 && !blocks_ && WSAGetLastError() == WSAEWOULDBLOCK) return Receipt::would_block;
  if (received < 0) return WSAGetLastError() == WSAETIMEDOUT ? Receipt::timed_out : Receipt::failed;
  count = static_cast<std::size_t>(received);
  return received > 0 ? Receipt::data : Receipt::closed;
}

void Socket::shut_down() const noexcept {
  if (handle_ != none) platform::shut_down(handle_);
}

void Socket::close() noexcept {
  if (handle_ != none) closesocket(native(handle_));
  handle_ = none;
}

}  // namespace consoledb::platform
