#include "bench/clients.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/pairs.h"
#include "consoledb/session.h"

namespace consoledb::bench {
namespace {

int port() { return relay() != nullptr ? relay()->port() : get_database_svr_port(); }

}  // namespace

test::Relay* relay() {
  if (round_trip_milliseconds() == 0) return nullptr;
  static test::Relay instance(get_database_svr_port());
  instance.delay(round_trip_milliseconds());
  return &instance;
}

void connect() {
  static const bool connected = [] {
    init_database_server(nullptr, "bench");
    get_global_initdb()->accountType = 1;
    return connect_batabase_server(get_database_ip(), get_database_account(), get_database_password(), port()) == 1;
  }();
  if (!connected) throw std::runtime_error("no database: run it in a sandbox's console directory");
}

MYSQL* bare_client() {
  static MYSQL handle;
  static const bool connected = [] {
    mysql_init(&handle);
    mysql_options(&handle, MYSQL_SET_CHARSET_NAME, "gbk");
    return mysql_real_connect(&handle, get_database_ip().GetString(), get_database_account().GetString(),
                              get_database_password().GetString(), "QDsoftdb", static_cast<unsigned>(port()), nullptr,
                              0) != nullptr;
  }();
  if (!connected) throw std::runtime_error(mysql_error(&handle));
  return &handle;
}

void change_bare(const std::string& sql) {
  MYSQL* handle = bare_client();
  if (mysql_real_query(handle, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(handle));
}

int run_bare(const std::string& sql) {
  MYSQL* handle = bare_client();
  if (mysql_real_query(handle, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(handle));
  MYSQL_RES* result = mysql_use_result(handle);
  if (result == nullptr) return 0;  // it was no query
  const unsigned columns = mysql_num_fields(result);
  int count = 0;
  while (MYSQL_ROW row = mysql_fetch_row(result)) {
    for (unsigned column = 0; column < columns; ++column) benchmark::DoNotOptimize(row[column]);
    ++count;
  }
  mysql_free_result(result);
  return count;
}

}  // namespace consoledb::bench
