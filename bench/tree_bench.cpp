/// @file
/// The whole department tree of the sandbox, filled and refreshed.

#include "bench/pairs.h"
#include "consoledb/org.h"
#include "query/query.h"
#include "ui/memory/tree.h"

namespace consoledb::bench {
namespace {

/// What the second of two calls of statements_sent counts of its own and of the first.
constexpr int own_questions = 2;

int statements_sent() {
  int sent = 0;
  for (Connection* connection : {&main_db(), &aux_db()}) {
    Rows rows = query(*connection, silent, "show session status like 'Questions'");
    for (const Row& row : rows) sent += row.integer(1);
  }
  return sent;
}

void report(benchmark::State& state, const std::vector<double>& times, int statements) {
  state.counters["ms"] = 1000 * median(times);
  state.counters["statements"] = statements;
  state.counters["clients"] = get_client_num();
}

void FillingTheTree(benchmark::State& state) {
  connect();
  std::vector<double> times;
  int statements = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ui::MemoryTree tree;
    const int before = statements_sent();
    times.push_back(seconds([&] { clienttree_insert_dep(&tree, nullptr, 0, 0, 0); }));
    statements = statements_sent() - before - own_questions;
    state.counters["items"] = static_cast<double>(tree.GetCount());
    state.SetIterationTime(times.back());
  }
  report(state, times, statements);
}
BENCHMARK(FillingTheTree)->Iterations(pairs())->UseManualTime();

void RefreshingTheTree(benchmark::State& state) {
  connect();
  ui::MemoryTree tree;
  clienttree_insert_dep(&tree, nullptr, 0, 0, 0);
  std::vector<double> times;
  int statements = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const int before = statements_sent();
    times.push_back(seconds([&] { refreshtree(&tree); }));
    statements = statements_sent() - before - own_questions;
    state.SetIterationTime(times.back());
  }
  report(state, times, statements);
}
BENCHMARK(RefreshingTheTree)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
