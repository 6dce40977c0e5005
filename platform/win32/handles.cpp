#include "platform/handles.h"

#include <winsock2.h>

namespace consoledb::platform {

void shut_down_socket(std::intptr_t socket) noexcept { shutdown(static_cast<SOCKET>(socket), SD_BOTH); }

}  // namespace consoledb::platform
