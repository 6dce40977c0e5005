#include "consoledb/org.h"
#include "session/combo_filler.h"
#include "session/guard.h"
#include "session/query.h"

namespace consoledb {

using session::execute;
using session::fill_combo;
using session::guarded;
using session::required;
using session::Row;
using session::Rows;

int get_client_inf(int hdid, CString* pcName, CString* workGroup, CString* userName, CString* remark, int* depId,
                   int* secType, int* dutyId) noexcept {
  return guarded("Console!CEditClientInfoDlg::OnInitDialog()   error:%d\n", 0, [&] {
    CString* const texts[] = {&required(pcName), &required(workGroup), &required(userName), &required(remark)};
    int* const numbers[] = {&required(depId), &required(secType), &required(dutyId)};
    Rows rows = session::query(
        session::main_db(), "Console!CEditClientInfoDlg::OnInitDialog()   ",
        "Select PcName,WorkGroup,UserName,CliRemark,DepNameID,SecType,dutyID from QD_client_Info where HDID=%d", hdid);
    for (const Row& row : rows) {
      unsigned column = 0;
      for (CString* text : texts) *text = row.text(column++);
      for (int* number : numbers) *number = row.integer(column++);
    }
    return rows.ok() ? 1 : 0;
  });
}

int update_client_inf(int hdid, CString userName, CString remark, int dutyId, int secType, int depId) noexcept {
  return execute(
             "Console!CEditClientInfoDlg::OnOK()   mysql_real_query error:%s\n",
             "update QD_client_Info set UserName='%s',CliRemark='%s',dutyID=%d,SecType=%d,DepNameID=%d where HDID=%d",
             userName, remark, dutyId, secType, depId, hdid)
             ? 1
             : 0;
}

void init_dep_info(CComboBox* combo, int depId) noexcept {
  fill_combo(combo, depId, "Console!CEditClientInfoDlg::OnInitDialog()1  ", "Select ID,DepName from QD_sys_DepartMent");
}

void init_seclevel(CComboBox* combo, int secLevelId) noexcept {
  fill_combo(combo, secLevelId, "Console!CEditClientInfoDlg::OnInitDialog()3  ",
             "Select ID,SecLevel from QD_sys_SecLevel");
}

void init_leader(CComboBox* combo, int leaderId) noexcept {
  fill_combo(combo, leaderId, "Console!CEditClientInfoDlg::OnInitDialog()4  ", "Select ID,Name from QD_sys_Leader");
}

void delete_usr_inf(int hdid) noexcept {
  struct Deletion {
    session::StatementLine line;
    session::SqlTemplate<int> sql;
  };
  // The stems that are used again, and the first statement that runs again at the end, are as they must be.
  static constexpr Deletion deletions[] = {
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()  mysql_real_query error:%s\n",
       "delete from QD_client_Info where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()  mysql_real_query error:%s\n",
       "delete from QD_Policy_RemoveDev where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()1  mysql_real_query error:%s\n",
       "delete from QD_Policy_RemoveAntiVirus where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()  mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_DevLog where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()3  mysql_real_query error:%s\n",
       "delete from QD_RemoveRecord_FileOp where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()4  mysql_real_query error:%s\n",
       "delete from QD_RemoveWarn_DevUse where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()5  mysql_real_query error:%s\n",
       "delete from QD_RemoveWarn_ClientLeave where HDID=%d"},
      {"Console!CUserTreeView::OnMenuDeleteUserinfo()6  mysql_real_query error:%s\n",
       "delete from QD_client_Info where HDID=%d"},
  };
  for (const Deletion& deletion : deletions) execute(deletion.line, deletion.sql, hdid);
}

}  // namespace consoledb
