#include "platform/host_address.h"

#include <winsock2.h>

namespace consoledb::platform {

std::optional<std::uint32_t> parse_address(const char* dotted) noexcept {
  const unsigned long number = inet_addr(dotted);
  if (number == INADDR_NONE) return std::nullopt;
  return ntohl(number);
}

std::optional<std::string> own_address() {
  char name[64];
  if (gethostname(name, sizeof name) != 0) return std::nullopt;
  const hostent* host = gethostbyname(name);
  if (host == nullptr) return std::nullopt;
  return inet_ntoa(*reinterpret_cast<const in_addr*>(host->h_addr_list[0]));
}

}  // namespace consoledb::platform
