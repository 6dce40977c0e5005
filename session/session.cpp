#include "consoledb/session.h"

#include "platform/last_error.h"
#include "platform/socket.h"
#include "query/connection.h"
#include "query/guard.h"
#include "query/numbers.h"
#include "query/query.h"
#include "session/global_db.h"

namespace consoledb {

DatabaseSession::DatabaseSession()
    : port(static_cast<std::uint16_t>(get_database_svr_port())),
      host(get_database_ip()),
      password(get_database_password()),
      account(get_database_account()),
      sysSvrIp(get_system_svr_ip_dword()),
      lastAccount(get_last_system_logon_account()) {}

DatabaseSession global_db;
void* resModule = nullptr;
CString msgCaption;

namespace {

/// Table names appear in two spellings, so the server must fold their case.
void check_table_name_case() {
  static bool told = false;
  Rows rows = query(main_db(), silent, "select @@lower_case_table_names");
  for (const Row& row : rows) {
    if (row.integer(0) == 1 || std::exchange(told, true)) continue;
    WriteLog("Console!connect_batabase_server  lower_case_table_names is %d on the server, it must be 1\n",
             row.integer(0));
  }
}

void settle(Connection& connection) {
  Exchange exchange(connection);
  exchange.reconnect_automatically();
  exchange.send(Statement("set names 'gbk'", {}));
}

}  // namespace

void init_database_server(void* resourceModule, CString caption) noexcept {
  platform::start_sockets();
  guarded_silently(false, [] {
    main_db().initialise();
    aux_db().initialise();
    return true;
  });
  msgCaption = std::move(caption);
  resModule = resourceModule;
}

int connect_batabase_server(CString host, CString user, CString password, int port) noexcept {
  Connection& main = main_db();
  Connection& aux = aux_db();
  bool main_stands = false;
  CString main_error;
  try {
    const Login login{host, user, password, static_cast<unsigned>(port)};
    const ConnectResult main_result = main.connect(login, main_error);
    if (main_result == ConnectResult::already_connected) return 1;
    main_stands = main_result == ConnectResult::connected;
    CString ignored;
    const bool aux_stands = aux.connect(login, ignored) == ConnectResult::connected;
    const int code = platform::last_error();

    if (main_stands && aux_stands) {
      settle(main);
      settle(aux);
      set_database_ip(host);
      global_db.account = std::move(user);
      global_db.password = std::move(password);
      global_db.host = std::move(host);
      global_db.port = static_cast<std::uint16_t>(port);
      check_table_name_case();
    } else {
      WriteLog("Console!connect_batabase_server  mysql_real_connect:%s,GetLastError:%d\n", main_error.GetString(),
               code);
    }
  } catch (...) {
    WriteLog("Console!connect_batabase_server  Exception:%s,GetLastError:%d\n", main_error.GetString(),
             platform::last_error());
  }
  return main_stands ? 1 : 0;
}

DatabaseSession* get_global_initdb() noexcept { return &global_db; }

SystemDatabaseInfo* get_global_sys_db_inf() noexcept {
  static SystemDatabaseInfo info;
  guarded_silently(false, [] {
    const auto address = static_cast<std::uint32_t>(to_int32(global_db.sysSvrIp.GetString()));
    info.sysSvrIp.Format("%d.%d.%d.%d", static_cast<int>(address >> 24), static_cast<int>(address >> 16 & 255),
                         static_cast<int>(address >> 8 & 255), static_cast<int>(address & 255));
    info.accountId = global_db.accountId;
    info.accountType = global_db.accountType;
    info.moduleRights = global_db.moduleRights;
    info.logonTime = global_db.logonTime;
    info.port = global_db.port;
    info.host = global_db.host;
    info.password = global_db.password;
    info.account = global_db.account;
    info.reservedText = global_db.reservedText;
    info.lastAccount = global_db.lastAccount;
    return true;
  });
  return &info;
}

}  // namespace consoledb
