/// @file
/// The policies of all clients of the sandbox, and a rule file of 100,000 lines, against the bare client that sends the
/// same statements one by one.

#include <filesystem>
#include <fstream>

#include "bench/clients.h"
#include "bench/pairs.h"
#include "consoledb/policy.h"
#include "consoledb/session.h"
#include "query/query.h"
#include "ui/memory/check_list.h"

namespace consoledb::bench {
namespace {

struct Department {
  int id;
  std::vector<int> hdids;
};

std::vector<Department> departments_with_clients() {
  connect();
  bare_client();
  std::vector<Department> departments;
  const std::vector<int> ids = column(main_db(), silent, "Select ID from QD_sys_DepartMent").value();
  for (const int id : ids) {
    auto hdids = column(main_db(), silent, "Select HDID from QD_client_Info where DepNameID=%d", id).value();
    departments.push_back({id, std::move(hdids)});
  }
  return departments;
}

/// @param clients,policy the statements for a department and for a client, up to its number
void show_policies(benchmark::State& state, const std::string& clients, const std::string& policy, auto&& show) {
  const std::vector<Department> departments = departments_with_clients();
  const std::string below = "Select ID from QD_sys_DepartMent where ParentsDepID=";
  compare_with_trips(
      state,
      [&] {
        run_bare(below + "0");
        for (const Department& department : departments) {
          run_bare(clients + std::to_string(department.id));
          for (const int hdid : department.hdids) run_bare(policy + std::to_string(hdid));
          run_bare(below + std::to_string(department.id));
        }
      },
      [&] {
        ui::MemoryCheckList list;
        show(list);
        state.counters["rows"] = list.GetItemCount();
      });
}

void AuditClientPolicies(benchmark::State& state) {
  show_policies(state, "Select Username,HDID from QD_client_Info where QD_client_Info.DepNameID=",
                "Select FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat from QD_Policy_Record where HDID=",
                [](CXListCtrl& list) { get_deps(&list, 0); });
}
BENCHMARK(AuditClientPolicies)->Iterations(pairs())->UseManualTime();

void ModeClientPolicies(benchmark::State& state) {
  show_policies(
      state, "Select HDID,Username from QD_client_Info where QD_client_Info.DepNameID=",
      "Select nState from QD_Policy_RemoveSet where HDID=", [](CXListCtrl& list) { get_deps_plc(&list, 0, ""); });
}
BENCHMARK(ModeClientPolicies)->Iterations(pairs())->UseManualTime();

constexpr const char* rule_file = "bench.plo";
constexpr int client = 2'000'000'000;  // of nobody's
constexpr StatementLine failed = "Bench mysql_real_query error:%s\n";

/// Chooses the rule file, and has a client with its rights.
class Rules : public Desktop {
 public:
  explicit Rules(int rights) {
    connect();
    bare_client();
    get_global_initdb()->desktop = this;
    execute(failed, "insert into QD_Policy_RemoveDev(HDID,DevID) select %d,seq from seq_1_to_50000 limit %d", client,
            rights);
  }
  ~Rules() override {
    execute(failed, "delete from QD_Policy_RemoveDev where HDID=%d", client);
    get_global_initdb()->desktop = nullptr;
    std::filesystem::remove(rule_file);
  }
  int show_message_box(const char* /*text*/, const char* /*caption*/, unsigned /*style*/) override { return 0; }
  int load_string(void* /*module*/, unsigned /*id*/, char* /*buffer*/, int /*size*/) override { return 0; }
  int ask_for_file(FileChoice /*choice*/, const char* /*filter*/, CString* path) override {
    *path = rule_file;
    return file_dialog::ok;
  }
};

void ExportingClientPolicies(benchmark::State& state) {
  const Rules rules(quick() ? 50 : 50'000);
  compare_with_trips(
      state,
      [] {
        const std::string of_client = std::to_string(client);
        run_bare("select HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel from QD_Policy_RemoveDev where HDID=" +
                 of_client);
        run_bare("select HDID from QD_Policy_RemoveAntiVirus where HDID=" + of_client);
      },
      [] { write_rule_export(client, 0); });
  state.counters["kB"] = peak_growth([] { write_rule_export(client, 0); });
}
BENCHMARK(ExportingClientPolicies)->Iterations(pairs())->UseManualTime();

/// Each line is a statement by itself, so over a network a short file tells what a line costs.
void ImportingClientPolicies(benchmark::State& state) {
  const int rights = quick() || round_trip_milliseconds() > 0 ? 50 : 50'000;
  const Rules rules(rights);
  write_rule_export(client, 0);
  compare_with_trips(
      state,
      [] {
        std::ifstream file(rule_file);
        for (std::string line; std::getline(file, line);) run_bare(line);
      },
      [&] { state.counters["kB"] = peak_growth([] { read_rule_import(); }); });
  state.counters["lines"] = 2 * rights;
}
BENCHMARK(ImportingClientPolicies)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
