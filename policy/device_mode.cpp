#include <array>

#include "consoledb/policy.h"
#include "policy/client_rows.h"
#include "query/query.h"

namespace consoledb {
namespace {

using policy::ClientQuery;
using policy::ListedClient;

constexpr FailureLog state_log = "Console!CSfilterSetView::GetAntiVirusState(int nHDID)  ";
constexpr SqlTemplate<int> state_of = "Select nState from QD_Policy_RemoveSet where HDID=%d";
constexpr int no_state = -1;

constexpr ClientQuery clients_of_department = {
    .log = "Console!CSfilterSetView::ShowChildDepPolicy  ",
    .sql = "Select HDID,Username from QD_client_Info where QD_client_Info.DepNameID=%d",
    .hdid = 0};

int read_state(RowStream& rows) noexcept {
  return guarded(state_log, no_state, [&] {
    for (const Row& row : rows) return row.integer(0);
    return no_state;
  });
}

/// What a row tells of a state.
struct Shown {
  const char* text = nullptr;
  std::optional<bool> checked{};
};

Shown shown_for(int state) {
  switch (state) {
    case 0:
    case 1:
      return {"使用所有设备", true};
    case no_state:
    case 2:
      return {"使用注册设备", false};
    default:
      return {};
  }
}

/// @param names the names of the clients' departments
void show(CXListCtrl& list, std::span<const ListedClient> clients, std::span<const CString> names, FailureLog log) {
  policy::insert_clients(clients, log, state_log, state_of, [&](const ListedClient& client, Answer& answer) {
    const Shown shown = shown_for(read_state(answer));
    const char* department = names[client.department].GetString();
    insert_row_at_top(list, {{department, shown.checked}, {client.user.GetString()}, {shown.text}}, client.hdid);
  });
}

/// The departments' own names, that of the first replaced by a given one, which also stands for those without a name.
std::vector<CString> names_of(std::span<const int> departments, const CString& given) {
  std::vector<CString> names(departments.size(), given);
  for (Answer& answer : query_each(main_db(), silent, "Select DepName from QD_sys_DepartMent where ID=%d",
                                   departments.subspan(1), each)) {
    for (const Row& row : answer) names[1 + answer.index()] = row.text(0);
  }
  return names;
}

}  // namespace

int get_antivirus_state(int hdid) noexcept {
  return guarded(state_log, no_state, [&] {
    Rows rows = query(aux_db(), state_log, state_of, hdid);
    return read_state(rows);
  });
}

int set_antivirus_state(int hdid, int checked) noexcept {
  constexpr FailureLog log = "Console!CSfilterSetView::SetAntiVirusState  ";
  return guarded(log, 0, [&] {
    const std::optional<bool> exists =
        look_for_row(main_db(), log, "Select * from QD_Policy_RemoveSet where HDID=%d", hdid);
    if (!exists || (!*exists && checked != 1)) return 0;
    const bool saved =
        *exists ? execute("Console!CSfilterSetView::SetAntiVirusState  mysql_real_query error:%s\n",
                          "update QD_Policy_RemoveSet set nState=%d where HDID=%d", checked != 0 ? 0 : 2, hdid)
                : execute("Console!CSfilterSetView::SetAntiVirusState   mysql_real_query error:%s\n",
                          "insert into QD_Policy_RemoveSet(HDID,nState) values(%d,0)", hdid);
    return saved ? 1 : 0;
  });
}

void set_xlist_usr_plc(CXListCtrl* list, CString depName, CString sql) noexcept {
  constexpr FailureLog log = "Console!CSfilterSetView::ShowPolicy  ";
  fill_control(list, log, [&](CXListCtrl& control) {
    std::vector<ListedClient> clients;
    {
      Rows rows = query(main_db(), log, "%s", Verbatim(sql));
      policy::append_clients(clients, 0, rows, 0, log);
    }
    show(control, clients, std::array{depName}, log);
  });
}

void set_xlist_child_dep_plc(CXListCtrl* list, int depId, CString depName) noexcept {
  fill_control(list, clients_of_department.log, [&](CXListCtrl& control) {
    show(control, policy::read_clients(clients_of_department, std::array{depId}), std::array{depName},
         clients_of_department.log);
  });
}

void get_deps_plc(CXListCtrl* list, int depId, CString depName) noexcept {
  constexpr FailureLog log = "Console!CSfilterSetView::GetDep  ";
  fill_control(list, log, [&](CXListCtrl& control) {
    const std::vector<int> departments = policy::department_with_all_below(depId, log);
    show(control, policy::read_clients(clients_of_department, departments), names_of(departments, depName),
         clients_of_department.log);
  });
}

}  // namespace consoledb
