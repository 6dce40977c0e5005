#include "platform/paths.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <stdexcept>

namespace {

constexpr UINT gbk = 936;

/// With wide characters, because the second byte of some GBK characters is a "\\".
std::wstring program_path() {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("the program's path is not known");
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
  }
}

}  // namespace

namespace consoledb::platform {

const char* settings_path() noexcept { return ".\\QDSet.ini"; }
const char* error_log_path() noexcept { return "c:\\ConsoleError.txt"; }

std::FILE* open_to_append(const char* path) noexcept {
  // Access to append alone makes each write go to the end as a whole, whoever else writes.
  const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_APPEND | _O_TEXT);
  if (descriptor == -1) {
    CloseHandle(file);
    return nullptr;
  }
  std::FILE* const stream = _fdopen(descriptor, "a");
  if (stream == nullptr) _close(descriptor);
  return stream;
}
std::FILE* open_to_replace(const char* path) noexcept { return std::fopen(path, "w+b"); }
std::FILE* open_to_write(const char* path) noexcept { return std::fopen(path, "wb"); }
std::FILE* open_to_read(const char* path) noexcept { return std::fopen(path, "rb"); }

std::string path_beside_program(std::string_view file_name) {
  std::wstring folder = program_path();
  folder.resize(folder.find_last_of(L'\\') + 1);
  const int wide_length = static_cast<int>(folder.size());
  const int length = WideCharToMultiByte(gbk, 0, folder.data(), wide_length, nullptr, 0, nullptr, nullptr);
  std::string path(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(gbk, 0, folder.data(), wide_length, path.data(), length, nullptr, nullptr);
  return path += file_name;
}

}  // namespace consoledb::platform
