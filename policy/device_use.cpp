#include "consoledb/policy.h"
#include "fill/list.h"
#include "platform/local_time.h"
#include "session/account_scope.h"

namespace consoledb {
namespace {

constexpr Cell cells[] = {{1}, {2}, {3}, {4}, {5}};

}  // namespace

void init_list_udisk_uselog(CListCtrl* list, CString sql) noexcept {
  constexpr FailureLog log = "Console!CUdiskUseLogDlg::Init(int nType)  ";
  fill_control(list, log, [&](CListCtrl& control) {
    const platform::LocalTime now = platform::local_time();
    CString from;
    CString to;
    from.Format("%d-%d-%d 00:00:00", now.year, now.month, now.day);
    to.Format("%d-%d-%d 23:59:59", now.year, now.month, now.day);
    const CString clause = restriction(scope::joined_clients);
    control.DeleteAllItems();
    if (!sql.IsEmpty()) {
      insert_rows(control, {.cells = cells}, log, "%s%s", Verbatim(sql), Verbatim(clause));
    } else {
      insert_rows(control, {.cells = cells}, log,
                  "Select QD_RemoveRecord_DevLog.ID,DepName,QD_client_Info.UserName,DevName,"
                  "QD_RemoveRecord_DevLog.SysAccount,nTime from QD_RemoveRecord_DevLog,QD_client_Info,"
                  "QD_sys_DepartMent where QD_RemoveRecord_DevLog.HDID=QD_client_Info.HDID and "
                  "QD_sys_DepartMent.ID =QD_client_Info.DepNameID and nTime>='%s' and nTime<='%s'%s",
                  from, to, Verbatim(clause));
    }
  });
}

void filter_udisk_use_log(CListCtrl* list, CString sql) noexcept {
  constexpr FailureLog log = "Console!CUdiskUseLogDlg::OnMenuitSeclect()  ";
  fill_control(list, log,
               [&](CListCtrl& control) { insert_rows(control, {.cells = cells}, log, "%s", Verbatim(sql)); });
}

CString strhdid_to_name(CString hdid) noexcept {
  constexpr FailureLog log = "Console!CPieBarPicDlg::HDIDtoName  ";
  return guarded(log, CString(), [&] {
    Rows rows = query(aux_db(), log, "select UserName from QD_client_Info where HDID =%s", hdid);
    for (const Row& row : rows) return CString(row.text(0));
    return CString();
  });
}

}  // namespace consoledb
