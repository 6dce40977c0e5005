#include "platform/handles.h"

#include <unistd.h>

namespace consoledb::platform {

void close_socket(std::intptr_t socket) noexcept { ::close(static_cast<int>(socket)); }
void close_handle(std::intptr_t handle) noexcept { ::close(static_cast<int>(handle)); }

}  // namespace consoledb::platform
