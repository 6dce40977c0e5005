#include "platform/error_stream.h"

#include <unistd.h>

namespace consoledb::platform {

bool error_stream_is_terminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace consoledb::platform
