#include "console/connection.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "consoledb/session.h"
#include "ui/password.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

constexpr const char* error_log = "ConsoleError.txt";

void log_on(const std::string& account) {
  const char* given = std::getenv("CONSOLEDB_PASSWORD");
  const std::string password = given != nullptr ? given : ui::ask_password("Password of " + account + ": ");
  if (logon_as_user(ui::to_gbk(account), ui::to_gbk(password)) == 0) {
    throw Failure("no account has the name \"" + account + "\" and this password");
  }
}

}  // namespace

void connect(const std::string& account) {
  init_database_server(nullptr, "consoledb");
  const CString host = get_database_ip();
  const int port = get_database_svr_port();
  if (connect_batabase_server(host, get_database_account(), get_database_password(), port) == 0) {
    throw Failure("the database QDsoftdb on " + ui::to_utf8(host) + ":" + std::to_string(port) +
                  ", which QDSet.ini in the working directory names, cannot be opened");
  }
  if (account.empty()) {
    get_global_initdb()->accountType = 1;  // as an administrator
  } else {
    log_on(account);
  }
}

ErrorLogWatch::ErrorLogWatch() {
  if (!std::ofstream(error_log, std::ios::app)) {
    throw Failure("ConsoleError.txt in the working directory cannot be written, so failures would go unseen");
  }
  start_ = static_cast<std::streamoff>(std::filesystem::file_size(error_log));
}

std::string ErrorLogWatch::news() const {
  std::ifstream log(error_log, std::ios::binary);
  log.seekg(start_);
  return ui::to_utf8(CString(std::string(std::istreambuf_iterator<char>(log), {})));
}

}  // namespace consoledb::console
