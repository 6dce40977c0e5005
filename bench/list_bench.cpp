/// @file
/// The module's own lists and combo boxes, in memory, against the bare client that runs the same statements.

#include <string>

#include "bench/clients.h"
#include "bench/pairs.h"
#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "consoledb/org.h"
#include "ui/memory/combo.h"
#include "ui/memory/list.h"

namespace consoledb::bench {
namespace {

void ClientList(benchmark::State& state) {
  connect();
  const std::string sql =
      "Select DepName,UserName,PcName,IP,MAC,SecLevel,Name,CliRemark,HDID from "
      "QD_client_Info,QD_sys_DepartMent,QD_sys_Leader,QD_sys_SecLevel where "
      "QD_client_Info.DepNameID=QD_sys_DepartMent.ID and QD_sys_Leader.ID=QD_client_Info.dutyID and "
      "QD_sys_SecLevel.ID=QD_client_Info.SecType";
  compare(
      state, [&] { state.counters["rows"] = run_bare(sql); },
      [] {
        ui::MemoryList list({"1", "2", "3", "4", "5", "6", "7", "8"});
        update_user_inf_list(&list);
      });
}
BENCHMARK(ClientList)->Iterations(pairs())->UseManualTime();

void ComboBoxes(benchmark::State& state) {
  connect();
  compare(
      state, [&] { state.counters["rows"] = run_bare("Select ID,DepName from QD_sys_DepartMent"); },
      [] {
        ui::MemoryCombo combo;
        init_dep_info(&combo, 1);
      });
}
BENCHMARK(ComboBoxes)->Iterations(pairs())->UseManualTime();

void RecordList(benchmark::State& state) {
  connect();
  const auto count = static_cast<int>(state.range());
  const std::string sql =
      "select seq,concat('PC-',seq),'http://news.example.cn/','2026-11-24 08:00:00' from seq_1_to_" +
      std::to_string(count);
  compare(
      state, [&] { run_bare(sql); },
      [&] {
        ui::MemoryList list({"1", "2", "3"});
        set_list_webaudit_max(&list, count, sql.c_str());
      });
}
BENCHMARK(RecordList)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
