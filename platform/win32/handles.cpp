#include "platform/handles.h"

#include <winsock2.h>

namespace consoledb::platform {

void close_handle(std::intptr_t handle) noexcept { CloseHandle(reinterpret_cast<HANDLE>(handle)); }
void shut_down_socket(std::intptr_t socket) noexcept { shutdown(static_cast<SOCKET>(socket), SD_BOTH); }

}  // namespace consoledb::platform
