#include "platform/host_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <memory>

namespace consoledb::platform {

std::optional<std::uint32_t> parse_address(const char* dotted) noexcept {
  const in_addr_t number = ::inet_addr(dotted);
  if (number == INADDR_NONE) return std::nullopt;
  return ntohl(number);
}

std::optional<std::string> own_address() {
  char name[64];
  if (::gethostname(name, sizeof name) != 0) return std::nullopt;

  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, ::freeaddrinfo);
  char dotted[INET_ADDRSTRLEN];
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  if (::inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted) == nullptr) return std::nullopt;
  return dotted;
}

}  // namespace consoledb::platform
