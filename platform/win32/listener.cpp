#include "platform/listener.h"

#include <winsock2.h>

namespace consoledb::platform {
namespace {

std::intptr_t listen_on(int type, std::uint16_t port) noexcept {
  const SOCKET made = socket(AF_INET, type, 0);
  if (made == INVALID_SOCKET) return -1;
  SetHandleInformation(reinterpret_cast<HANDLE>(made), HANDLE_FLAG_INHERIT, 0);
  const BOOL on = TRUE;
  setsockopt(made, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  u_long non_blocking = 1;
  if (bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ioctlsocket(made, static_cast<long>(FIONBIO), &non_blocking) == 0 &&
      (type == SOCK_DGRAM || listen(made, SOMAXCONN) == 0))
    return static_cast<std::intptr_t>(made);
  const int error = WSAGetLastError();
  closesocket(made);
  WSASetLastError(error);
  return -1;
}

}  // namespace

Listener::Listener(Kind kind, std::uint16_t port) noexcept
    : kind_(kind), handle_(listen_on(kind == Kind::datagrams ? SOCK_DGRAM : SOCK_STREAM, port)) {}

Listener::~Listener() {
  if (handle_ != none) closesocket(static_cast<SOCKET>(handle_));
}

void Listener::drop_arrivals() noexcept {
  const SOCKET taken = static_cast<SOCKET>(handle_);
  for (int i = 0; i < drops_at_once; ++i) {
    if (kind_ == Kind::datagrams) {
      char byte = 0;  // the rest of the datagram is lost, and told as an error
      if (recv(taken, &byte, 1, 0) == SOCKET_ERROR && WSAGetLastError() != WSAEMSGSIZE) return;
    } else {
      const SOCKET arrival = accept(taken, nullptr, nullptr);
      if (arrival == INVALID_SOCKET) return;
      closesocket(arrival);
    }
  }
}

}  // namespace consoledb::platform
