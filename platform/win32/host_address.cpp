#include "platform/host_address.h"

#include <winsock2.h>

namespace consoledb::platform {

void start_sockets() noexcept {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
}

std::optional<std::string> own_address() {
  char name[64];
  if (gethostname(name, sizeof name) != 0) return std::nullopt;
  const hostent* host = gethostbyname(name);
  if (host == nullptr) return std::nullopt;
  return inet_ntoa(*reinterpret_cast<const in_addr*>(host->h_addr_list[0]));
}

}  // namespace consoledb::platform
