#include "consoledb/org.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace {

int number_of_clients(SqlTemplate<> sql) noexcept {
  constexpr FailureLog log = "Console!CClientTreeCtrl::Change()  ";
  return guarded(log, 0, [&] { return first_number(main_db(), log, sql).value_or(0); });
}

}  // namespace

int get_client_num() noexcept { return number_of_clients("select count(*) as 'NUM' from QD_client_Info "); }

int get_online_client_num() noexcept {
  return number_of_clients("select count(*) as 'NUM' from QD_client_Info where Clientstate>0");
}

}  // namespace consoledb
