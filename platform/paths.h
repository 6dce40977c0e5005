#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/last_error.h"

namespace consoledb::platform {

/// Closes a file that is given up; a failure of that is of no interest, and the last error code stays.
struct FileCloser {
  void operator()(std::FILE* file) const noexcept {
    const LastErrorKeeper keeper;
    std::fclose(file);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The settings file, relative to the working directory.
const char* settings_path() noexcept;
/// The error log.
const char* error_log_path() noexcept;
/// Makes or empties a file of bytes, opened for reading and writing; null where that fails. Never waits.
std::FILE* open_to_replace(const char* path) noexcept;
/// As open_to_replace, for writing only, and the path is GBK.
std::FILE* open_to_write(const char* path) noexcept;
/// Opens a file of bytes for reading, null where that fails. Never waits. The path is GBK.
std::FILE* open_to_read(const char* path) noexcept;
/// Opens a text file for appending, null where that fails. Never waits, whatever stands in the file's place.
std::FILE* open_to_append(const char* path) noexcept;
/// The path, in GBK, of a file that stands beside the running program, however long it is.
std::string path_beside_program(std::string_view file_name);

}  // namespace consoledb::platform
