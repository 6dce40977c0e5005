#pragma once

#include <cstdint>

namespace consoledb::platform {

/// Ends a connection at once; the socket stays to be closed by its owner.
void shut_down_socket(std::intptr_t socket) noexcept;
/// Closes a thread or lock handle. (Elsewhere than on Windows such a handle is a file descriptor.)
void close_handle(std::intptr_t handle) noexcept;

}  // namespace consoledb::platform
