#include "platform/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/encoding.h"

namespace consoledb::platform {

const char* settings_path() noexcept { return "./QDSet.ini"; }
const char* error_log_path() noexcept { return "./ConsoleError.txt"; }

std::FILE* open_to_append(const char* path) noexcept {
  const int descriptor = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, "a");
  if (file == nullptr) ::close(descriptor);
  return file;
}

std::string path_beside_program(std::string_view file_name) {
  return utf8_to_gbk(std::filesystem::read_symlink("/proc/self/exe").replace_filename(file_name).string());
}

}  // namespace consoledb::platform
