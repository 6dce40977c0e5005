#include "web/names.h"

#include <algorithm>
#include <boost/asio/ip/network_v6.hpp>

namespace consoledb::web {

namespace ip = boost::asio::ip;

std::string lower(std::string name) {
  std::ranges::transform(name, name.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return name;
}

std::string text_of(ip::address address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = ip::make_address_v4(ip::v4_mapped, address.to_v6());
  }
  return address.to_string();
}

std::string network_of(const std::string& address) {
  constexpr unsigned short of_a_site = 64;
  boost::system::error_code none;
  const ip::address found = ip::make_address(address, none);
  if (none || !found.is_v6()) return address;
  return ip::make_network_v6(found.to_v6(), of_a_site).canonical().to_string();
}

}  // namespace consoledb::web
