#include "platform/handles.h"

#include <sys/socket.h>
#include <unistd.h>

namespace consoledb::platform {

void shut_down_socket(std::intptr_t socket) noexcept { ::shutdown(static_cast<int>(socket), SHUT_RDWR); }
void close_handle(std::intptr_t handle) noexcept { ::close(static_cast<int>(handle)); }

}  // namespace consoledb::platform
