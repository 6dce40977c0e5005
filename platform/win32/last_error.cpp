#include "platform/last_error.h"

#include <windows.h>

namespace consoledb::platform {

int last_error() noexcept { return static_cast<int>(GetLastError()); }
void set_last_error(int code) noexcept { SetLastError(static_cast<DWORD>(code)); }

}  // namespace consoledb::platform
