#include "platform/listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace consoledb::platform {
namespace {

std::intptr_t listen_on(int type, std::uint16_t port) noexcept {
  const int made = ::socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (made == -1) return made;
  const int on = 1;  // a connection that has just ended does not keep the port; for datagrams this would share it
  if (type == SOCK_STREAM) ::setsockopt(made, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      (type == SOCK_DGRAM || ::listen(made, SOMAXCONN) == 0))
    return made;
  const int error = errno;
  ::close(made);
  errno = error;
  return -1;
}

}  // namespace

Listener::Listener(Kind kind, std::uint16_t port) noexcept
    : kind_(kind), handle_(listen_on(kind == Kind::datagrams ? SOCK_DGRAM : SOCK_STREAM, port)) {}

Listener::~Listener() {
  if (handle_ != none) ::close(static_cast<int>(handle_));
}

void Listener::drop_arrivals() noexcept {
  const int socket = static_cast<int>(handle_);
  for (int i = 0; i < drops_at_once; ++i) {
    char byte = 0;
    const auto arrival = kind_ == Kind::datagrams
                             ? ::recv(socket, &byte, 1, 0)
                             : static_cast<ssize_t>(::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC));
    if (arrival == -1) return;
    if (kind_ == Kind::connections) ::close(static_cast<int>(arrival));
  }
}

}  // namespace consoledb::platform
