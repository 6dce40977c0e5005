#pragma once

#include <cstdint>

namespace consoledb::platform {

void close_socket(std::intptr_t socket) noexcept;
/// Closes a thread or lock handle. (Elsewhere than on Windows such a handle is a file descriptor.)
void close_handle(std::intptr_t handle) noexcept;

}  // namespace consoledb::platform
