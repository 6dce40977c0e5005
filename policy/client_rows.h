#pragma once

/// @file
/// Check lists that show clients with a policy each. The clients are read first, those of many departments together;
/// then their policies are looked up in batches.

#include <span>
#include <vector>

#include "fill/check_list.h"
#include "fill/control.h"
#include "query/batch.h"

namespace consoledb::policy {

/// A client that a list is to show.
struct ListedClient {
  int hdid;
  CString user;
  std::size_t department;  ///< the index of the department that it was asked for with
};

/// How clients are asked for.
struct ClientQuery {
  /// Of the query, and of what is thrown while a department's rows are read or inserted.
  FailureLog log;
  SqlTemplate<int> sql;  ///< gives the HDID and the user name
  unsigned hdid;         ///< which of these two columns is the HDID
};

/// Appends the clients of a department that a result gives. What cannot be read is logged.
/// @param hdid see ClientQuery
void append_clients(std::vector<ListedClient>& clients, std::size_t department, RowStream& rows, unsigned hdid,
                    FailureLog log) noexcept;

/// The clients of departments, in their order.
std::vector<ListedClient> read_clients(const ClientQuery& query, std::span<const int> departments);

/// A department and all below it, each before those below it; those that cannot be reached are left out, logged.
std::vector<int> department_with_all_below(int department, FailureLog log);

/// Looks up each client's policy, on the auxiliary connection, and hands both to `insert`. What that throws is logged
/// and ends the rows of the client's department.
template <class Insert>
void insert_clients(std::span<const ListedClient> clients, FailureLog log, FailureLog policy_log,
                    SqlTemplate<int> policy_sql, Insert insert) {
  std::vector<int> hdids;
  for (const ListedClient& client : clients) hdids.push_back(client.hdid);
  std::optional<std::size_t> ended;
  for (Answer& policy : query_each(aux_db(), policy_log, policy_sql, hdids, each)) {
    const ListedClient& client = clients[policy.index()];
    if (client.department == ended) continue;
    ended = client.department;  // unless it goes well
    guarded(log, [&] {
      insert(client, policy);
      ended.reset();
    });
  }
}

}  // namespace consoledb::policy
