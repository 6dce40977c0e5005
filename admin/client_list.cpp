#include "consoledb/admin.h"
#include "consoledb/session.h"
#include "fill/list.h"
#include "org/client_record.h"
#include "org/pickers.h"
#include "query/deletions.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/account_scope.h"

namespace consoledb {
namespace {

constexpr FailureLog list_log = "Console!CUserInfoListView::Init()  ";

/// Adds the clients that the account may see and that the console's further condition admits.
void add_clients(CListCtrl& list, const CString& condition) {
  static constexpr Cell cells[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
  insert_rows(list, {.cells = cells, .data = 8}, list_log,
              "Select DepName,UserName,PcName,IP,MAC,SecLevel,Name,CliRemark,HDID from "
              "QD_client_Info,QD_sys_DepartMent,QD_sys_Leader,QD_sys_SecLevel where "
              "QD_client_Info.DepNameID=QD_sys_DepartMent.ID and QD_sys_Leader.ID=QD_client_Info.dutyID and "
              "QD_sys_SecLevel.ID=QD_client_Info.SecType%s%s",
              Verbatim(condition), Verbatim(restriction(scope::listed_clients)));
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
  fill_control(list, list_log, [](CListCtrl& control) { add_clients(control, {}); });
}

void update_user_inf_list_use_filter(CListCtrl* list, CString clause) noexcept {
  fill_control(list, list_log, [&](CListCtrl& control) {
    control.DeleteAllItems();
    add_clients(control, clause);
  });
}

void update_filter_user_panel(CComboBox* department, CComboBox* securityLevel, CComboBox* leader) noexcept {
  constexpr FailureLog log = "Console!CUserInfoListView::InitFilter()  ";
  constexpr std::nullopt_t none = std::nullopt;
  org::fill_departments_in_scope(department, log);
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
    remove_selected_rows(required(list), [&](int row) {
      delete_client(static_cast<int>(list->GetItemData(row)));
      list->DeleteItem(row);
      WriteOpLog("删除用户信息", list->GetItemText(row, 1));
    });
  });
}

}  // namespace consoledb
