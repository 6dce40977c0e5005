#pragma once

#include <optional>
#include <string>

namespace consoledb::platform {

/// Makes the system's sockets usable; needed once before anything that uses the network.
void start_sockets() noexcept;

/// This machine's first IPv4 address in dotted form, as the resolver gives it for the machine's name; none where the
/// name does not resolve.
std::optional<std::string> own_address();

}  // namespace consoledb::platform
