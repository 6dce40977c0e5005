#include "platform/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/encoding.h"

namespace consoledb::platform {

const char* settings_path() noexcept { return "./QDSet.ini"; }
const char* error_log_path() noexcept { return "./ConsoleError.txt"; }

namespace {

std::FILE* open_stream(const char* path, int flags, const char* mode) noexcept {
  const int descriptor = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, mode);
  if (file == nullptr) ::close(descriptor);
  return file;
}

/// For a path in GBK.
std::FILE* open_gbk_stream(const char* path, int flags, const char* mode) noexcept {
  try {
    return open_stream(gbk_to_utf8(path).c_str(), flags, mode);
  } catch (...) {
    errno = ENOMEM;
    return nullptr;
  }
}

}  // namespace

std::FILE* open_to_append(const char* path) noexcept { return open_stream(path, O_WRONLY | O_CREAT | O_APPEND, "a"); }
std::FILE* open_to_replace(const char* path) noexcept { return open_stream(path, O_RDWR | O_CREAT | O_TRUNC, "w+b"); }
std::FILE* open_to_write(const char* path) noexcept {
  return open_gbk_stream(path, O_WRONLY | O_CREAT | O_TRUNC, "wb");
}
std::FILE* open_to_read(const char* path) noexcept { return open_gbk_stream(path, O_RDONLY, "rb"); }

std::string path_beside_program(std::string_view file_name) {
  return utf8_to_gbk(std::filesystem::read_symlink("/proc/self/exe").replace_filename(file_name).string());
}

}  // namespace consoledb::platform
