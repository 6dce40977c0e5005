#include "policy/client_rows.h"

#include "org/dep_walk.h"

namespace consoledb::policy {

void append_clients(std::vector<ListedClient>& clients, std::size_t department, RowStream& rows, unsigned hdid,
                    FailureLog log) noexcept {
  guarded(log, [&] {
    for (const Row& row : rows) clients.push_back({row.integer(hdid), row.text(1 - hdid), department});
  });
}

std::vector<ListedClient> read_clients(const ClientQuery& query, std::span<const int> departments) {
  std::vector<ListedClient> clients;
  for (Answer& answer : query_each(main_db(), query.log, query.sql, departments, each))
    append_clients(clients, answer.index(), answer, query.hdid, query.log);
  return clients;
}

std::vector<int> department_with_all_below(int department, FailureLog log) {
  std::vector<int> departments{department};
  for (const org::Department& below :
       org::read_departments(main_db(), department, log, "Select ID from QD_sys_DepartMent where ParentsDepID=%d")) {
    if (below.is_entered) departments.push_back(below.id);
  }
  return departments;
}

}  // namespace consoledb::policy
