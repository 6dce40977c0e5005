#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>

namespace consoledb::web {

/// Names and addresses in the forms in which they are compared.

/// ASCII letters as small ones.
std::string lower(std::string name);
/// IPv4 as such, also where it comes to a socket of IPv6.
std::string text_of(boost::asio::ip::address address);
/// What one machine may take another address of: of IPv6 the network. A text that is no address stays as it is.
std::string network_of(const std::string& address);

}  // namespace consoledb::web
