#pragma once

#include <string>

namespace consoledb::platform {

/// The settings file by the rules of the Windows profile functions; each call reads the file afresh.
///
/// Names of sections and keys are compared without regard to (ASCII) case and outer blanks. Of several equal
/// sections, and of several equal keys in one, the first counts. A line that begins with `;` is no key. Blanks
/// around a value and one pair of quotes (single or double) around it are dropped. A file that is missing, or
/// cannot be read, has no keys.

/// @return the value, cut to 259 bytes; the default where the key is missing.
std::string read_setting(const char* section, const char* key, const char* default_value);

/// @return the number at the start of the value, the default where the key is missing or its value is empty.
int read_setting_integer(const char* section, const char* key, int default_value);

/// Sets a key and leaves every other byte of the file as it is; adds section and file where they are missing.
/// @return whether the file was written. A file that cannot be read is not touched.
bool write_setting(const char* section, const char* key, const std::string& value);

}  // namespace consoledb::platform
