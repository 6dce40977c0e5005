#include <array>
#include <cstdint>
#include <numeric>

#include "consoledb/policy.h"
#include "policy/client_rows.h"
#include "query/query.h"

namespace consoledb {
namespace {

using policy::ClientQuery;
using policy::ListedClient;

/// In the order of the columns of QD_Policy_Record.
using AuditFlags = std::array<int, 7>;

constexpr FailureLog policy_log = "Console!get_record_plc  ";
constexpr SqlTemplate<int> policy_of =
    "Select FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat from QD_Policy_Record where HDID=%d";

constexpr ClientQuery clients_of_department = {
    .log = "Console!CRecordPolicyForm::ShowChildDepPolicy(int nDep)  ",
    .sql = "Select Username,HDID from QD_client_Info where QD_client_Info.DepNameID=%d",
    .hdid = 1};

/// The first row of a policy; none where the client has no policy, and on failure.
std::optional<AuditFlags> read_flags(RowStream& rows) noexcept {
  return guarded(policy_log, std::optional<AuditFlags>(), [&]() -> std::optional<AuditFlags> {
    for (const Row& row : rows) {
      AuditFlags flags{};
      for (unsigned column = 0; column < flags.size(); ++column) flags[column] = row.integer(column);
      return flags;
    }
    return std::nullopt;
  });
}

void show(CXListCtrl& list, std::span<const ListedClient> clients, FailureLog log) {
  policy::insert_clients(clients, log, policy_log, policy_of, [&](const ListedClient& client, Answer& policy) {
    const AuditFlags flags = read_flags(policy).value_or(AuditFlags());
    std::array<CheckCell, 1 + flags.size()> cells;
    cells[0].text = client.user.GetString();
    for (std::size_t i = 0; i < flags.size(); ++i) cells[1 + i] = {"监控", flags[i] != 0};
    insert_row_at_top(list, cells, client.hdid);
  });
}

}  // namespace

void set_record_plc(int hdid, int fileOp, int programeRun, int printOp, int screen, int web, int email,
                    int chat) noexcept {
  constexpr FailureLog log = "Console!set_record_plc   ";
  guarded(log, [&] {
    const std::optional<bool> exists =
        look_for_row(main_db(), log, "Select * from QD_Policy_Record where HDID=%d", hdid);
    if (!exists) return;
    const AuditFlags flags{fileOp, programeRun, printOp, screen, web, email, chat};
    if (*exists) {
      execute("Console!set_record_plc   mysql_real_query error:%s\n",
              "update QD_Policy_Record set FileOp=%d,ProgrameRun=%d,PrintOp=%d,Screen=%d,Web=%d,Email=%d,Chat=%d,"
              "iState=0 where  HDID=%d",
              fileOp, programeRun, printOp, screen, web, email, chat, hdid);
    } else if (std::accumulate(flags.begin(), flags.end(), std::int64_t{0}) >= 1) {
      execute("Console!set_record_plc   0mysql_real_query error:%s\n",
              "insert into QD_Policy_Record(HDID,FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat,iState ) "
              "values(%d,%d,%d,%d,%d,%d,%d,%d,0)",
              hdid, fileOp, programeRun, printOp, screen, web, email, chat);
    }
  });
}

int get_record_plc(int hdid, int* fileOp, int* programeRun, int* printOp, int* screen, int* web, int* email,
                   int* chat) noexcept {
  return guarded(policy_log, 0, [&] {
    int* const outputs[] = {fileOp, programeRun, printOp, screen, web, email, chat};
    for (int* output : outputs) required(output);
    Rows rows = query(aux_db(), policy_log, policy_of, hdid);
    const std::optional<AuditFlags> flags = read_flags(rows);
    if (!flags) return 0;
    std::size_t column = 0;
    for (int* output : outputs) *output = (*flags)[column++];
    return 1;
  });
}

void show_dep_audit_plc(CXListCtrl* list, int hdid) noexcept {
  static constexpr ClientQuery one_client = {.log = "Console!show_dep_audit_plc  ",
                                             .sql = "Select HDID,UserName from QD_client_Info where HDID=%d",
                                             .hdid = 0};
  fill_control(list, one_client.log, [&](CXListCtrl& control) {
    show(control, policy::read_clients(one_client, std::array{hdid}), one_client.log);
  });
}

void show_childdep_audit_plc(CXListCtrl* list, int depId) noexcept {
  fill_control(list, clients_of_department.log, [&](CXListCtrl& control) {
    show(control, policy::read_clients(clients_of_department, std::array{depId}), clients_of_department.log);
  });
}

void get_deps(CXListCtrl* list, int depId) noexcept {
  constexpr FailureLog log = "Console!get_deps(int nDep)  ";
  fill_control(list, log, [&](CXListCtrl& control) {
    const std::vector<int> departments = policy::department_with_all_below(depId, log);
    show(control, policy::read_clients(clients_of_department, departments), clients_of_department.log);
  });
}

}  // namespace consoledb
