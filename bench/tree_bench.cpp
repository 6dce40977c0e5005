/// @file
/// The whole department tree of the sandbox, filled, counted and refreshed, against the bare client that sends the same
/// statements one by one.

#include "bench/clients.h"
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

std::vector<int> departments() {
  connect();
  bare_client();
  return column(main_db(), silent, "Select ID from QD_sys_DepartMent").value();
}

void run_bare_for(int department, const std::string& before, const std::string& behind = "") {
  run_bare(before + std::to_string(department) + behind);
}

void count_bare(int department) {
  run_bare_for(department, "Select Clientstate from QD_client_Info where DepNameID=");
  run_bare_for(department, "Select ID from QD_sys_DepartMent where ParentsDepID=");
}

void show_departments_bare(int department) {
  run_bare_for(department, "Select ID,DepName,ParentsDepID from QD_sys_DepartMent where ParentsDepID=");
}

void show_clients_bare(int department) {
  run_bare_for(department,
               "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=", " ORDER BY UserName");
}

/// Compares, and reports what one run sends.
void compare_trees(benchmark::State& state, auto&& bare, auto&& ours) {
  int bare_trips = 0;
  int our_trips = 0;
  const int before = statements_sent();
  compare(
      state, [&] { bare_trips = round_trips_of(bare); }, [&] { our_trips = round_trips_of(ours); });
  const int sent = statements_sent() - before - own_questions;
  state.counters["statements"] = sent / static_cast<int>(state.iterations());
  state.counters["bare_trips"] = bare_trips;
  state.counters["our_trips"] = our_trips;
  state.counters["clients"] = get_client_num();
}

void FillingTheTree(benchmark::State& state) {
  const std::vector<int> ids = departments();
  compare_trees(
      state,
      [&] {
        show_departments_bare(0);
        for (const int id : ids) {
          count_bare(id);
          show_clients_bare(id);
          show_departments_bare(id);
        }
      },
      [&] {
        ui::MemoryTree tree;
        clienttree_insert_dep(&tree, nullptr, 0, 0, 0);
        state.counters["items"] = static_cast<double>(tree.GetCount());
      });
}
BENCHMARK(FillingTheTree)->Iterations(pairs())->UseManualTime();

void RefreshingTheTree(benchmark::State& state) {
  const std::vector<int> ids = departments();
  ui::MemoryTree tree;
  clienttree_insert_dep(&tree, nullptr, 0, 0, 0);
  compare_trees(
      state,
      [&] {
        run_bare("select HDID,Clientstate from QD_client_Info");
        run_bare("Select ID,DepName,ParentsDepID from QD_sys_DepartMent ");
        for (const int id : ids) count_bare(id);
      },
      [&] { refreshtree(&tree); });
}
BENCHMARK(RefreshingTheTree)->Iterations(pairs())->UseManualTime();

void CountingTheTree(benchmark::State& state) {
  const std::vector<int> ids = departments();
  compare_trees(
      state,
      [&] {
        count_bare(0);
        for (const int id : ids) count_bare(id);
      },
      [] {
        int online = 0;
        int total = 0;
        get_dep_usr_num(0, &online, &total);
      });
}
BENCHMARK(CountingTheTree)->Iterations(pairs())->UseManualTime();

/// Takes the items and keeps none.
class ForgetfulTree : public ui::MemoryTree {
 public:
  HTREEITEM InsertItem(const char*, int, int, HTREEITEM) override { return GetRootItem(); }
};

/// What filling and refreshing need of memory beside the control's own.
void TreeMemory(benchmark::State& state) {
  connect();
  ForgetfulTree tree;
  tree.MemoryTree::InsertItem("", 0, 0, nullptr);
  const auto fill = [&] { clienttree_insert_dep(&tree, nullptr, 0, 0, 0); };
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["first_kB"] = peak_growth(fill);
    state.counters["again_kB"] = peak_growth(fill);
    state.counters["count_kB"] = peak_growth([] {
      int online = 0;
      int total = 0;
      get_dep_usr_num(0, &online, &total);
    });
  }
  state.counters["clients"] = get_client_num();
}
BENCHMARK(TreeMemory)->Iterations(1);

}  // namespace
}  // namespace consoledb::bench
