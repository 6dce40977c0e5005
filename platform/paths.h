#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace consoledb::platform {

/// The settings file, relative to the working directory.
const char* settings_path() noexcept;
/// The error log.
const char* error_log_path() noexcept;
/// Makes or empties a file of bytes, opened for reading and writing; null where that fails. Never waits.
std::FILE* open_to_replace(const char* path) noexcept;
/// As open_to_replace, for writing only, and the path is GBK.
std::FILE* open_to_write(const char* path) noexcept;
/// Opens a text file for appending, null where that fails. Never waits, whatever stands in the file's place.
std::FILE* open_to_append(const char* path) noexcept;
/// The path, in GBK, of a file that stands beside the running program, however long it is.
std::string path_beside_program(std::string_view file_name);

}  // namespace consoledb::platform
