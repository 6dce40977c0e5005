#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace consoledb::platform {

/// The number of an IPv4 address, its first octet most significant, as inet_addr reads it: a part with leading zeros is
/// octal, one that begins with 0x hexadecimal, fewer than four parts are filled up, a blank ends the address. None for
/// what is no address, and for 255.255.255.255.
std::optional<std::uint32_t> parse_address(const char* dotted) noexcept;

/// This machine's first IPv4 address in dotted form, as the resolver gives it for the machine's name; none where the
/// name does not resolve.
std::optional<std::string> own_address();

}  // namespace consoledb::platform
