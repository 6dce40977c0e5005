#include "platform/paths.h"

namespace consoledb::platform {

const char* settings_path() noexcept { return ".\\QDSet.ini"; }
const char* error_log_path() noexcept { return "c:\\ConsoleError.txt"; }

std::FILE* open_to_append(const char* path) noexcept { return std::fopen(path, "a"); }
std::FILE* open_to_replace(const char* path) noexcept { return std::fopen(path, "w+b"); }
std::FILE* open_to_write(const char* path) noexcept { return std::fopen(path, "wb"); }

}  // namespace consoledb::platform
