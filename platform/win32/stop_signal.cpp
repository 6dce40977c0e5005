#include "platform/stop_signal.h"

#include <winsock2.h>

#include <system_error>

namespace consoledb::platform {

namespace {

/// A datagram socket that is connected to itself: only a socket can be waited for beside sockets.
SOCKET own_socket() noexcept {
  const SOCKET made = socket(AF_INET, SOCK_DGRAM, 0);
  if (made == INVALID_SOCKET) return made;
  SetHandleInformation(reinterpret_cast<HANDLE>(made), HANDLE_FLAG_INHERIT, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* const name = reinterpret_cast<sockaddr*>(&address);
  int size = sizeof address;
  u_long on = 1;
  if (bind(made, name, size) == 0 && getsockname(made, name, &size) == 0 && connect(made, name, size) == 0 &&
      ioctlsocket(made, static_cast<long>(FIONBIO), &on) == 0)
    return made;
  const int error = WSAGetLastError();
  closesocket(made);
  WSASetLastError(error);
  return INVALID_SOCKET;
}

}  // namespace

StopSignal::StopSignal() : handle_(static_cast<std::intptr_t>(own_socket())) {
  if (handle_ == -1) throw std::system_error(WSAGetLastError(), std::system_category());
}

StopSignal::~StopSignal() { closesocket(static_cast<SOCKET>(handle_)); }

void StopSignal::raise() noexcept {
  raised_ = true;
  send(static_cast<SOCKET>(handle_), "", 1, 0);
}

void StopSignal::clear() noexcept {
  raised_ = false;
  char byte = 0;
  while (recv(static_cast<SOCKET>(handle_), &byte, 1, 0) > 0) {
  }
}

bool StopSignal::wait(int milliseconds) const noexcept {
  fd_set waited;
  waited.fd_count = 1;
  waited.fd_array[0] = static_cast<SOCKET>(handle_);
  timeval time{milliseconds / 1000, milliseconds % 1000 * 1000};
  select(0, &waited, nullptr, nullptr, &time);
  return raised_;
}

}  // namespace consoledb::platform
