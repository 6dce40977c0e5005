#include "consoledb/admin.h"
#include "consoledb/session.h"
#include "org/client_record.h"
#include "session/account_scope.h"
#include "fill/combo.h"
#include "query/deletions.h"
#include "query/guard.h"
#include "fill/list_row.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


namespace {

/// Adds the clients that the account may see and that the console's further condition admits.
void add_clients(CListCtrl& list, const CString& condition) {
  Rows rows =
      query(main_db(), "Console!CUserInfoListView::Init()  ",
                     "Select DepName,UserName,PcName,IP,MAC,SecLevel,Name,CliRemark,HDID from "
                     "QD_client_Info,QD_sys_DepartMent,QD_sys_Leader,QD_sys_SecLevel where "
                     "QD_client_Info.DepNameID=QD_sys_DepartMent.ID and QD_sys_Leader.ID=QD_client_Info.dutyID and "
                     "QD_sys_SecLevel.ID=QD_client_Info.SecType%s%s",
                     Verbatim(condition), Verbatim(restriction(scope::listed_clients)));
  for (const Row& row : rows) {
    insert_row_at_top(
        list, {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6), row.text(7)},
        row.integer(8));
  }
}

void delete_client(int hdid) noexcept {
  static constexpr Deletion<int> deletions[] = {
      {"Console!CUserInfoListView::OnMenuDel()  mysql_real_query error:%s\n",
       "delete from QD_Policy_RemoveDev where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()1  mysql_real_query error:%s\n",
       "delete from QD_Policy_RemoveAntiVirus where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()3  mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_DevLog where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()4  mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_FileOp where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()5  mysql_real_query error:%s\n",
       "delete from QD_RemoveWarn_DevUse where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()6  mysql_real_query error:%s\n",
       "delete from QD_RemoveWarn_ClientLeave where HDID=%d"},
      {"Console!CUserInfoListView::OnMenuDel()7  mysql_real_query error:%s\n",
       "delete from QD_client_Info where HDID=%d"},
  };
  delete_in_order(deletions, hdid);
}

}  // namespace

void update_user_inf_list(CListCtrl* list) noexcept {
  guarded("Console!CUserInfoListView::Init()   error:%d\n", [&] {
    const RedrawPause pause(required(list));
    add_clients(*list, {});
  });
}

void update_user_inf_list_use_filter(CListCtrl* list, CString clause) noexcept {
  guarded("Console!CUserInfoListView::Init()   error:%d\n", [&] {
    const RedrawPause pause(required(list));
    list->DeleteAllItems();
    add_clients(*list, clause);
  });
}

void update_filter_user_panel(CComboBox* department, CComboBox* securityLevel, CComboBox* leader) noexcept {
  constexpr FailureLog log = "Console!CUserInfoListView::InitFilter()  ";
  constexpr std::nullopt_t none = std::nullopt;
  guarded("Console!CUserInfoListView::InitFilter()   error:%d\n", [&] {
    fill_combo(department, none, log, "Select ID,DepName from QD_sys_DepartMent%s",
                        Verbatim(restriction(scope::departments)));
  });
  org::fill_security_levels(securityLevel, none, log);
  org::fill_responsible_persons(leader, none, log);
}

int update_user_inf_edit(int hdid, CString* pcName, CString* workGroup, CString* userName, CString* remark,
                         CComboBox* department, CComboBox* securityLevel, CComboBox* leader) noexcept {
  constexpr FailureLog log = "Console!CUserInfoListView::OnMenuEdit()  ";
  int department_id = 0;
  int level_id = 0;
  int leader_id = 0;
  const int read = guarded("Console!CUserInfoListView::OnMenuEdit()   error:%d\n", 0, [&] {
    const org::ClientRecord record{required(pcName), required(workGroup), required(userName),
                                   required(remark), department_id,       level_id,
                                   leader_id};
    return org::read_client(hdid, log, record) ? 1 : 0;
  });
  org::fill_departments(department, department_id, log);
  org::fill_security_levels(securityLevel, level_id, log);
  org::fill_responsible_persons(leader, leader_id, log);
  return read;
}

void update_user_inf_ok(CString userName, CString remark, int dutyId, int secType, int depId, int hdid) noexcept {
  org::write_client(hdid, "Console!CUserInfoListView::OnMenuEdit()   mysql_real_query error:%s\n", userName, remark,
                    dutyId, secType, depId);
}

void delete_user_inf(CListCtrl* list) noexcept {
  guarded("Console!CUserInfoListView::OnMenuDel()   error:%d\n", [&] {
    for (int row = required(list).GetNextSelectedItem(-1); row >= 0; row = list->GetNextSelectedItem(-1)) {
      delete_client(static_cast<int>(list->GetItemData(row)));
      const int rows_before = list->GetItemCount();
      list->DeleteItem(row);
      WriteOpLog("删除用户信息", list->GetItemText(row, 1));
      if (list->GetItemCount() >= rows_before) break;
    }
  });
}

}  // namespace consoledb
