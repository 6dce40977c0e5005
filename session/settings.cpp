#include "session/settings.h"

#include "consoledb/session.h"
#include "platform/settings_file.h"
#include "query/guard.h"

namespace consoledb {
namespace {

CString read(const char* section, const char* key, const char* default_value) noexcept {
  return guarded_silently(CString(), [&] { return CString(platform::read_setting(section, key, default_value)); });
}

void write(const char* section, const char* key, const CString& value) noexcept {
  guarded_silently(false, [&] { return platform::write_setting(section, key, value.GetString()); });
}

}  // namespace

CString get_database_ip() noexcept { return read("DataServer", "Dip", "127.0.0.1"); }
void set_database_ip(CString host) noexcept { write("DataServer", "Dip", host); }

int get_database_svr_port() noexcept {
  constexpr int default_port = 3006;
  return guarded_silently(default_port,
                          [] { return platform::read_setting_integer("DataServer", "Port", default_port); });
}

CString get_database_account() noexcept { return fixed_account; }
CString get_database_password() noexcept { return fixed_password; }

CString get_system_svr_ip_dword() noexcept { return read("Server", "Sip", "127.0.0.1"); }
void set_system_svr_ip(CString address) noexcept { write("Server", "Sip", address); }

CString get_last_system_logon_account() noexcept { return read("Server", "Account", "admin"); }
void set_system_last_account(CString account) noexcept { write("Server", "Account", account); }

}  // namespace consoledb
