#include "org/client_record.h"

#include "consoledb/org.h"
#include "org/pickers.h"
#include "query/deletions.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace org {

bool read_client(int hdid, FailureLog log, const ClientRecord& record) {
  Rows rows = query(
      main_db(), log,
      "Select PcName,WorkGroup,UserName,CliRemark,DepNameID,SecType,dutyID from QD_client_Info where HDID=%d", hdid);
  for (const auto& [pc, work_group, user, remark, department, level, responsible_person] :
       rows.as<Text, Text, Text, Text, int, int, int>()) {
    record.pc_name = pc;
    record.work_group = work_group;
    record.user_name = user;
    record.remark = remark;
    record.department = department;
    record.security_level = level;
    record.responsible_person = responsible_person;
  }
  return rows.ok();
}

bool write_client(int hdid, StatementLine line, const CString& user_name, const CString& remark, int responsible_person,
                  int security_level, int department) noexcept {
  return execute(
      line, "update QD_client_Info set UserName='%s',CliRemark='%s',dutyID=%d,SecType=%d,DepNameID=%d where HDID=%d",
      user_name, remark, responsible_person, security_level, department, hdid);
}

}  // namespace org

int get_client_inf(int hdid, CString* pcName, CString* workGroup, CString* userName, CString* remark, int* depId,
                   int* secType, int* dutyId) noexcept {
  constexpr FailureLog log = "Console!CEditClientInfoDlg::OnInitDialog()   ";
  return guarded(log, 0, [&] {
    const org::ClientRecord record{required(pcName), required(workGroup), required(userName), required(remark),
                                   required(depId),  required(secType),   required(dutyId)};
    return org::read_client(hdid, log, record) ? 1 : 0;
  });
}

int update_client_inf(int hdid, CString userName, CString remark, int dutyId, int secType, int depId) noexcept {
  return org::write_client(hdid, "Console!CEditClientInfoDlg::OnOK()   mysql_real_query error:%s\n", userName, remark,
                           dutyId, secType, depId)
             ? 1
             : 0;
}

void init_dep_info(CComboBox* combo, int depId) noexcept {
  org::fill_departments(combo, depId, "Console!CEditClientInfoDlg::OnInitDialog()1  ");
}

void init_seclevel(CComboBox* combo, int secLevelId) noexcept {
  org::fill_security_levels(combo, secLevelId, "Console!CEditClientInfoDlg::OnInitDialog()3  ");
}

void init_leader(CComboBox* combo, int leaderId) noexcept {
  org::fill_responsible_persons(combo, leaderId, "Console!CEditClientInfoDlg::OnInitDialog()4  ");
}

void delete_usr_inf(int hdid) noexcept {
  // The stems that are used again, and the first statement that runs again at the end, are as they must be.
  static constexpr Deletion<int> deletions[] = {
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
  delete_in_order(deletions, hdid);
}

}  // namespace consoledb
