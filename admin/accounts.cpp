#include "consoledb/admin.h"
#include "consoledb/session.h"
#include "fill/list.h"
#include "fill/redraw_pause.h"
#include "query/deletions.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/global_db.h"
#include "session/role_cell.h"

namespace consoledb {
namespace {

/// Deletes the account of a row with its powers and logs, and then the row. @return whether the row was removed.
bool delete_account(CListCtrl& list, int row) {
  static constexpr Deletion<unsigned> deletions[] = {
      {"Console!CSysAccountListView::OnMenuAccountDel() mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_AccountLog where AccountID=%u"},
      {"Console!CSysAccountListView::OnMenuAccountDel() mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_AdminOp where AccountID=%u"},
      {"Console!CSysAccountListView::OnMenuAccountDel()2 mysql_real_query error:%s\n",
       "delete from QD_sys_AccountMan where ID=%u"},
      {"Console!CSysAccountListView::OnMenuAccountDel()3 mysql_real_query error:%s\n",
       "delete from QD_sys_AccountMan_Power where AccountID=%u"},
  };
  delete_in_order(deletions, static_cast<unsigned>(list.GetItemData(row)));
  WriteOpLog("删除登录账户", list.GetItemText(row, 0));
  return list.DeleteItem(row);
}

}  // namespace

int update_system_account_list(CListCtrl* list) noexcept {
  static constexpr Cell cells[] = {{1}, {2, role_names}, {3}, {4}, {5}};
  constexpr FailureLog log = "Console!CSysAccountListView::Init() ";
  int count = 0;
  fill_control(list, log, [&](CListCtrl& control) {
    count = insert_rows(control, {.cells = cells, .place = Place::in_order}, log,
                        "Select ID,Name,Type,LastIP,LastTime,Remark from QD_sys_AccountMan ");
  });
  return count;
}

int delete_system_account_list(CListCtrl* list, int item) noexcept {
  return guarded("Console!CSysAccountListView::OnMenuAccountDel()   error:%d\n", 0, [&] {
    // A row that does not exist has the data 0, which is the account of whatever was done before a logon.
    if (item < 0 || item >= required(list).GetItemCount()) throw std::out_of_range("no such row");
    delete_account(*list, item);
    return 1;
  });
}

int delete_system_account(CListCtrl* list) noexcept {
  return guarded("Console!CSysAccountListView::OnMenuAccountDel()   error:%d\n", 0, [&] {
    const int selected = required(list).GetNextSelectedItem(-1);
    if (selected < 0) return -1;
    return delete_account(*list, selected) ? 1 : 0;
  });
}

CString get_module_string() noexcept {
  static constexpr const char* modules[] = {"系统配置;", "终端维护;", "补丁分发;", "安全审计;", "行为管理;",
                                            "资产管理;", "移动存储;", "审计日志;", "告警信息;", "文件加密;"};
  return guarded_silently(CString(), [] {
    CString text;
    int bit = 1;
    for (const char* module : modules) {
      if ((global_db.moduleRights & bit) != 0) text += module;
      bit <<= 1;
    }
    return text;
  });
}

}  // namespace consoledb
