/// @file
/// Client services on the sandbox's clients, against the bare client that sends the same statements one by one.

#include <numeric>
#include <vector>

#include "bench/clients.h"
#include "bench/pairs.h"
#include "consoledb/clientsvc.h"
#include "query/query.h"
#include "ui/memory/list.h"

namespace consoledb::bench {
namespace {

int task_count() { return quick() ? 10 : 1'000; }
int items_each() { return quick() ? 10 : 1'000; }
constexpr int first_task = 1'001;
constexpr int first_client = 1'001;

void make_tasks() {
  const std::string tasks = std::to_string(task_count());
  const std::string items = std::to_string(items_each());
  const std::string first = std::to_string(first_task);
  run_bare("insert ignore into QD_Policy_Dispatch_FILE_TASK(ID,FileName,FilePatch,TipMess) select " + first +
           "+seq,'patch.exe',concat('D:\\\\',seq),'read this' from seq_0_to_" + std::to_string(task_count() - 1));
  if (run_bare("select 1 from QD_Policy_Dispatch_FILE_ITEM limit 1 offset " +
               std::to_string(task_count() * items_each() - 1)) != 0) {
    return;
  }
  run_bare("insert ignore into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) select " + first + "+seq div " + items +
           ",seq mod " + items + ",seq mod 2 from seq_0_to_" + std::to_string(task_count() * items_each() - 1));
}

void DispatchList(benchmark::State& state) {
  connect();
  make_tasks();
  const std::vector<int> ids = column(main_db(), silent, "Select ID from QD_Policy_Dispatch_FILE_TASK").value();
  compare_with_trips(
      state,
      [&] {
        run_bare("Select ID,FileName,OpType,TipMess,DateTime from QD_Policy_Dispatch_FILE_TASK ");
        for (const int id : ids) {
          run_bare("Select bRec from QD_Policy_Dispatch_FILE_ITEM where TaskID=" + std::to_string(id));
        }
      },
      [] {
        ui::MemoryList list({"1", "2", "3", "4", "5"});
        update_file_dispatch(&list);
      });
  state.counters["tasks"] = static_cast<double>(ids.size());
}
BENCHMARK(DispatchList)->Iterations(pairs())->UseManualTime();

/// A task of its own for each run; they all go at the end.
class NewTasks {
 public:
  std::string next_path() { return "/bench/" + std::to_string(++count_); }
  ~NewTasks() {
    run_bare(
        "delete I from QD_Policy_Dispatch_FILE_ITEM I join QD_Policy_Dispatch_FILE_TASK T on T.ID=TaskID where "
        "FileName='new.exe'");
    run_bare("delete from QD_Policy_Dispatch_FILE_TASK where FileName='new.exe'");
  }

 private:
  int count_ = 0;
};

void dispatch_bare(const std::string& path, const std::vector<int>& clients) {
  const std::string same = " from QD_Policy_Dispatch_FILE_TASK where FileName='new.exe' and FilePatch ='" + path + "'";
  run_bare("Select *" + same);
  run_bare("insert into QD_Policy_Dispatch_FILE_TASK(FileName,FilePatch) values('new.exe','" + path + "')");
  const std::string task = std::to_string(mysql_insert_id(bare_client()));
  run_bare("Select ID" + same);
  for (const int client : clients) {
    const std::string uid = std::to_string(client);
    run_bare("Select * from QD_Policy_Dispatch_FILE_ITEM where TaskID=" + task + " and UID=" + uid);
    run_bare("insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) values(" + task + "," + uid + ",0)");
  }
}

void DispatchToClients(benchmark::State& state) {
  connect();
  std::vector<int> clients(quick() ? 50 : 5'000);
  std::iota(clients.begin(), clients.end(), first_client);
  NewTasks tasks;
  compare_with_trips(
      state, [&] { dispatch_bare(tasks.next_path(), clients); },
      [&] {
        ui::MemoryList list({""});
        for (const int client : clients) list.SetItemData(list.InsertItem(list.GetItemCount(), ""), client);
        save_file_dispathc_j("new.exe", tasks.next_path().c_str(), "", "", "", 0, 0, 0, 0, 0, &list);
      });
  state.counters["clients"] = static_cast<double>(clients.size());
}
BENCHMARK(DispatchToClients)->Iterations(pairs())->UseManualTime();

/// The first client has a policy of each kind.
void Summary(benchmark::State& state) {
  connect();
  const std::string id = std::to_string(first_client);
  const std::vector<std::string> tables = {"ProTask",      "WebTask",      "FlowTask",
                                           "FireWallTask", "ConnectGuard", "ProcessGuard"};
  std::vector<std::string> statements = {
      "Select * from QD_Policy_CommonPolicy where PolicyType=110 and HDID=" + id,
      "Select CDROM,VCARD,bluetooth,Port1394,USB,DevM,TaskM,AddPrint,IPMAC from QD_Policy_DevMan where HDID=" + id,
      "Select LockPc,LockReg,DisInstall from QD_Policy_Sys_Man where HDID=" + id,
      "Select nState from QD_Policy_Isoalation where HDID=" + id,
      "Select nState from QD_Policy_IDentity where HDID=" + id,
      "Select FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat from QD_Policy_Record where HDID=" + id,
      "Select nState from QD_Policy_RemoveSet where HDID=" + id,
      "Select QD_Policy_RemoveReg.DevName,RegCreat,RegRead,RegWrite,RegRename,RegDel from "
      "QD_Policy_RemoveDev,QD_Policy_RemoveReg,QD_client_Info where QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and "
      "DevID =QD_Policy_RemoveReg.ID and pState<>2 and QD_Policy_RemoveDev.HDID=" +
          id,
      "Select PolicyName from SEC_POLICY,SEC_POLICY_DEPLOY where SEC_POLICY.ID =SEC_POLICY_DEPLOY.PolicyID and UID=" +
          id};
  for (std::size_t type = 0; type < tables.size(); ++type) {
    const std::string table = "QD_Action_Policy_" + tables[type];
    statements.push_back("Select TaskName from QD_Action_Policy," + table + " where " + table +
                         ".ID=QD_Action_Policy.PolicyID and HDID=" + id +
                         " and QD_Action_Policy.Type=" + std::to_string(type + 1) + " and QD_Action_Policy.iState<>2");
  }
  compare_with_trips(
      state,
      [&] {
        for (const std::string& statement : statements) run_bare(statement);
      },
      [] {
        ui::MemoryList list({"1", "2"});
        UserBaseInfoList_Init_j(first_client, &list);
      });
}
BENCHMARK(Summary)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
