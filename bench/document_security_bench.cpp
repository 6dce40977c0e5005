/// @file
/// Document security where there is much of it: the policies of a department, templates for many clients, the requests
/// of a year.

#include "bench/clients.h"
#include "bench/pairs.h"
#include "consoledb/docsec.h"
#include "ui/memory/fields.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::bench {
namespace {

/// The numbers from 1 on, for "insert … select … from".
std::string numbers(int count) {
  return "(with recursive n(i) as (select 1 union all select i+1 from n where i<" + std::to_string(count) +
         ") select i from n) numbers";
}

int categories() { return quick() ? 10 : 100; }
int policies() { return 10 * categories(); }
constexpr int department = 1;

void make_policies() {
  connect();
  for (const char* table : {"SEC_POLICY", "SEC_POLICY_M", "SEC_POLICY_DEPLOY"}) {
    change_bare(std::string("delete from ") + table);
  }
  change_bare("set max_recursive_iterations=1000000");
  change_bare("insert into SEC_POLICY_M(ID,PolicySortName) select i,concat('category ',i) from " +
              numbers(categories()));
  change_bare("insert into SEC_POLICY(ID,PolicyName,PolicySortID) select i,concat('policy ',i),1+(i-1) div 10 from " +
              numbers(policies()));
  change_bare("insert into SEC_POLICY_DEPLOY(UID,PolicyID) select 1,i from " + numbers(policies()) +
              " where i mod 3=0");
}

void look_up_bare(int policy) {
  run_bare("Select * from SEC_POLICY_DEPLOY where UID=1 and PolicyID=" + std::to_string(policy));
}

void PoliciesOfADepartment(benchmark::State& state) {
  make_policies();
  const auto bare = [] {
    run_bare("Select ID,PolicySortName from SEC_POLICY_M");
    for (int category = 0; category <= categories(); ++category) {
      run_bare("Select ID,PolicyName from SEC_POLICY where PolicySortID = " + std::to_string(category));
    }
    for (int policy = 0; policy <= policies(); ++policy) look_up_bare(policy);
  };
  const auto ours = [&] {
    ui::MemoryTree tree;
    CSecPolicyFormView_InitPolicyTree(&tree, department);
    state.counters["items"] = static_cast<double>(tree.GetCount());
  };
  compare_with_trips(state, bare, ours);
}
BENCHMARK(PoliciesOfADepartment)->Iterations(pairs())->UseManualTime();

/// All writes go one by one, ours too.
void TemplatesForClients(benchmark::State& state) {
  connect();
  constexpr int first_client = 1001;
  const int clients = quick() ? 100 : 2000;
  ui::MemoryTree tree;
  for (int at = 0; at < clients; ++at) {
    const HTREEITEM item = tree.InsertItem("", 1, 1, nullptr);
    tree.SetItemData(item, first_client + at);
    tree.SetCheck(item, true);
  }
  ui::MemoryList templates({""});
  templates.InsertItem(0, "");
  templates.SetItemData(0, 1);
  templates.SetCheck(0, true);
  const auto bare = [&] {
    for (int at = 0; at < clients; ++at) {
      const std::string uid = std::to_string(first_client + at);
      change_bare("delete from SEC_LAYOUT_DEPLOY where UID =" + uid);
      run_bare("Select * from SEC_LAYOUT_ITEM where  LayoutID=1");
      run_bare("Select * from SEC_LAYOUT_DEPLOY where UID =" + uid + " and LayoutID=1");
      change_bare("insert into SEC_LAYOUT_DEPLOY(UID,LayoutID,StapNum,State) values(" + uid + ",1,3,0)");
    }
  };
  compare(state, bare, [&] { CSecLayoutSetFormView_EnumUserTreeChild(&tree, nullptr, &templates); });
}
BENCHMARK(TemplatesForClients)->Iterations(quick() ? 1 : 5)->UseManualTime();

constexpr int columns = 6;

/// A search from the first day of a year on. Before it nothing is found.
void search(CListCtrl& list, bool finds) {
  ui::MemoryDateTime first;
  ui::MemoryDateTime last;
  first.SetTime(CDate{.year = 2030, .month = 1, .day = 1});
  last.SetTime(CDate{.year = finds ? 2030 : 2029, .month = 12, .day = 31});
  CSecLayoutLogFormview_OnButFind(&list, &first, &last);
}

/// Such a list filled by its host, without requests.
void copy_of(const ui::MemoryList& list) {
  ui::MemoryList copy{std::vector<CString>(columns)};
  for (int row = 0; row < list.GetItemCount(); ++row) {
    copy.InsertItem(row, list.GetItemText(row, 0).GetString());
    for (int column = 1; column < columns; ++column) {
      copy.SetItemText(row, column, list.GetItemText(row, column).GetString());
    }
  }
}

/// What a search needs beside the list's own, and what stays of it when another finds nothing.
void RequestsOfAYear(benchmark::State& state) {
  connect();
  bare_client();
  const int requests = quick() ? 1000 : 100'000;
  change_bare("set max_recursive_iterations=1000000");
  for (const char* kind : {"", "2", "5"}) {
    const std::string table = "SEC_BEG" + std::string(kind) + "_TABLE";
    change_bare("delete from " + table);
    change_bare("insert into " + table +
                "(BegID,UserName,Remarks,DateTime) select i,'a user','a remark',"
                "'2030-01-01'+interval i*5 minute from " +
                numbers(requests));
  }
  ui::MemoryList list{std::vector<CString>(columns)};
  search(list, true);
  search(list, false);
  malloc_trim(0);
  const double before = resident_kilobytes();
  for ([[maybe_unused]] auto iteration : state) {
    state.counters["peak_kB"] = peak_growth([&] { search(list, true); });
    state.counters["rows"] = list.GetItemCount();
    state.counters["list_kB"] = peak_growth([&] { copy_of(list); });
    state.counters["freed_in_s"] = seconds([&] { search(list, false); });
    malloc_trim(0);
    state.counters["left_kB"] = resident_kilobytes() - before;
  }
}
BENCHMARK(RequestsOfAYear)->Iterations(1);

}  // namespace
}  // namespace consoledb::bench
