/// @file
/// Streaming a long result, and filling a list with it, against the bare client.

#include "query/query.h"

#include <string>

#include "bench/clients.h"
#include "bench/pairs.h"
#include "ui/memory/list.h"

namespace consoledb::bench {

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
