#include "platform/handles.h"

#include <sys/socket.h>

namespace consoledb::platform {

void shut_down_socket(std::intptr_t socket) noexcept { ::shutdown(static_cast<int>(socket), SHUT_RDWR); }

}  // namespace consoledb::platform
