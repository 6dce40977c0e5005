#include "platform/paths.h"

namespace consoledb::platform {

const char* settings_path() noexcept { return ".\\QDSet.ini"; }
const char* error_log_path() noexcept { return "c:\\ConsoleError.txt"; }

}  // namespace consoledb::platform
