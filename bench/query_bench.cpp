/// @file
/// Streaming a long result, and filling a list with it, against the bare client.

#include "query/query.h"

#include <string>

#include "bench/pairs.h"
#include "consoledb/session.h"
#include "ui/memory/list.h"

namespace consoledb::bench {

void connect() {
  static const bool connected = [] {
    init_database_server(nullptr, "bench");
    get_global_initdb()->accountType = 1;
    return connect_batabase_server(get_database_ip(), get_database_account(), get_database_password(),
                                   get_database_svr_port()) == 1;
  }();
  if (!connected) throw std::runtime_error("no database: run it in a sandbox's console directory");
}

MYSQL* bare_client() {
  static MYSQL handle;
  static const bool connected = [] {
    mysql_init(&handle);
    mysql_options(&handle, MYSQL_SET_CHARSET_NAME, "gbk");
    return mysql_real_connect(&handle, get_database_ip().GetString(), get_database_account().GetString(),
                              get_database_password().GetString(), "QDsoftdb",
                              static_cast<unsigned>(get_database_svr_port()), nullptr, 0) != nullptr;
  }();
  if (!connected) throw std::runtime_error(mysql_error(&handle));
  return &handle;
}

int run_bare(const std::string& sql) {
  MYSQL* handle = bare_client();
  if (mysql_real_query(handle, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(handle));
  MYSQL_RES* result = mysql_use_result(handle);
  const unsigned columns = mysql_num_fields(result);
  int count = 0;
  while (MYSQL_ROW row = mysql_fetch_row(result)) {
    for (unsigned column = 0; column < columns; ++column) benchmark::DoNotOptimize(row[column]);
    ++count;
  }
  mysql_free_result(result);
  return count;
}

namespace {

constexpr int columns = 6;

std::string six_columns(int count) {
  return "select seq,concat('PC-',seq),'process name','2026-11-24 08:00:00',seq*7,'a path of some length' from "
         "seq_1_to_" +
         std::to_string(count);
}

void stream(int count) {
  const CString sql(six_columns(count));
  Rows result = query(main_db(), silent, "%s", Verbatim(sql));
  for (const Row& row : result) {
    for (unsigned column = 0; column < columns; ++column) benchmark::DoNotOptimize(row.text(column));
  }
}

void fill_list(int count) {
  ui::MemoryList list({"1", "2", "3", "4", "5", "6"});
  const CString sql(six_columns(count));
  Rows result = query(main_db(), silent, "%s", Verbatim(sql));
  for (const Row& row : result) {
    list.InsertItem(0, row.text(0));
    for (unsigned column = 1; column < columns; ++column)
      list.SetItemText(0, static_cast<int>(column), row.text(column));
    list.SetItemData(0, row.integer(0));
  }
  benchmark::DoNotOptimize(list.GetItemCount());
}

void Streaming(benchmark::State& state) {
  connect();
  compare(
      state, [] { run_bare(six_columns(rows())); }, [] { stream(rows()); });
}
BENCHMARK(Streaming)->Iterations(pairs())->UseManualTime();

void FillingAList(benchmark::State& state) {
  connect();
  compare(
      state, [] { run_bare(six_columns(rows())); }, [] { fill_list(rows()); });
}
BENCHMARK(FillingAList)->Iterations(pairs())->UseManualTime();

/// The peak of the process's memory, above what it held before, for a tenth of the rows and for all of them.
void StreamingMemory(benchmark::State& state) {
  connect();
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["tenth_kB"] = peak_growth([] { stream(rows() / 10); });
    state.counters["all_kB"] = peak_growth([] { stream(rows()); });
  }
}
BENCHMARK(StreamingMemory)->Iterations(1);

}  // namespace
}  // namespace consoledb::bench
