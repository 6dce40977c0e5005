#include "platform/last_error.h"

#include <cerrno>

namespace consoledb::platform {

int last_error() noexcept { return errno; }
void set_last_error(int code) noexcept { errno = code; }

}  // namespace consoledb::platform
