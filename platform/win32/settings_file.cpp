#include "platform/settings_file.h"

#include <windows.h>

#include "platform/paths.h"

namespace consoledb::platform {

std::string read_setting(const char* section, const char* key, const char* default_value) {
  char value[260];
  GetPrivateProfileStringA(section, key, default_value, value, sizeof value, settings_path());
  return value;
}

int read_setting_integer(const char* section, const char* key, int default_value) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, default_value, settings_path()));
}

bool write_setting(const char* section, const char* key, const std::string& value) {
  return WritePrivateProfileStringA(section, key, value.c_str(), settings_path()) != 0;
}

}  // namespace consoledb::platform
