#pragma once

namespace consoledb::platform {

/// The settings file, relative to the working directory.
const char* settings_path() noexcept;
/// The error log.
const char* error_log_path() noexcept;

}  // namespace consoledb::platform
