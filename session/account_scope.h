#pragma once

#include "query/statement.h"
#include "session/global_db.h"

namespace consoledb {

/// Whether the logged-on account sees every department: it is an administrator. Any other account sees what
/// QD_sys_AccountMan_Power grants it. Asked whenever a statement is built, so that a changed role counts at once.
inline bool sees_every_department() noexcept { return (global_db.accountType & 1) != 0; }

/// What restricts a statement to what the logged-on account may see, in the form that fits the statement's end.
namespace scope {
using Clause = SqlTemplate<int>;

/// Behind a statement over QD_sys_DepartMent without a condition.
inline constexpr Clause departments = " where ID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)";
/// Behind a statement over QD_client_Info without a condition.
inline constexpr Clause clients =
    " where QD_client_Info.DepNameID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)";
/// Behind the conditions of a join with QD_client_Info.
inline constexpr Clause joined_clients =
    " and QD_client_Info.DepNameID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)";
/// Behind the conditions of the client list.
inline constexpr Clause listed_clients =
    " and DepNameID in (SELECT DepID FROM QD_sys_AccountMan_Power WHERE AccountID=%d)";
/// Behind the conditions of the accounts' own logs: an account sees what it did itself.
inline constexpr Clause own_operations = " and QD_RemoveRecord_AdminOp.AccountID =%d";
inline constexpr Clause own_logons = " and QD_RemoveRecord_AccountLog.AccountID =%d";
}  // namespace scope

/// The clause for the logged-on account, empty where it sees every department. Goes into a statement as a Verbatim.
inline CString restriction(scope::Clause clause) {
  if (sees_every_department()) return {};
  const SqlValue account[] = {global_db.accountId};
  return CString(Statement(clause.sql(), account).text());
}

}  // namespace consoledb
