#pragma once

#include <cstdint>

namespace consoledb::platform {

/// Ends a connection at once; the socket stays to be closed by its owner.
void shut_down_socket(std::intptr_t socket) noexcept;

}  // namespace consoledb::platform
