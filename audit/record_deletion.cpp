#include "consoledb/audit.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {

void del_fileop_byid(int id) noexcept {
  execute("Console!del_fileop_byid  mysql_real_query error:%s\n", "delete from QD_Get_FileOp where ID=%d", id);
}

void del_apprunaudit_byid(int id) noexcept {
  execute("Console!CRunProListView::OnMenuDelete()    mysql_real_query error:%s\n",
          "delete from QD_Get_Programe where ID=%d", id);
}

void del_printaudit_byid(int id) noexcept {
  execute("Console!CPrintListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_Get_Print where ID=%d", id);
}

void del_webaudit_byid(int id) noexcept {
  execute("Console!CGetURLListView::OnMenuDelete()  mysql_real_query error:%s\n", "delete from QD_Get_Web where ID=%d",
          id);
}

void del_emailaudit_byid(int id) noexcept {
  execute("Console!CMailInfoListView::OnMenuDelete()  mysql_real_query error:%s\n",
          "delete from QD_Get_eMail where ID=%d", id);
}

void del_hardwareinf_byid(int id) noexcept {
  execute("Console!CHardListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_client_HDInfo where ID=%d", id);
}

void del_hardchg_byid(int id) noexcept {
  execute("Console!CHardWarnListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_client_HDInfoWarn where ID=%d", id);
}

void del_softchg_byid(int id) noexcept {
  execute("Console!CSoftWarnListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_client_SoftWarn where ID=%d", id);
}

void del_clt_offlinercd(int id) noexcept {
  execute("Console!CRecordClientWarnView::OnMenuDelete()    mysql_real_query error:%s\n",
          "delete from QD_RemoveWarn_ClientLeave where ID=%d", id);
}

void del_connwarn_byid(int id) noexcept {
  execute("Console!CConnectWarnListView::OnMenuDelete()  mysql_real_query error:%s\n",
          "delete from QD_client_ConnectWarn where ID=%d", id);
}

void del_proguardwarn_byid(int id) noexcept {
  execute("Console!CProGuardWarnListView::OnMenuDelete()    mysql_real_query error:%s\n",
          "delete from QD_client_ProGuardWarn where ID=%d", id);
}

void del_arpwarn_byid(int id) noexcept {
  execute("Console!CArpWarnListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_client_ArpWarn where ID=%d", id);
}

void del_pcswitchin_byid(int id) noexcept {
  execute("Console!CArpFindWarnListView::OnMenuDelete()   mysql_real_query error:%s\n",
          "delete from QD_client_ARPWarn_in where ID=%d", id);
}

void del_adminlogonlog_byid(int id) noexcept {
  execute("Console!CRecordInfoAccountLGView::OnMenuDelete()    mysql_real_query error:%s\n",
          "delete from QD_RemoveRecord_AccountLog where ID=%d", id);
}

void del_softinf_byid(int id) noexcept {
  int hdid = 0;
  CString software;
  guarded("Console!CSoftWareListView::OnMenuDelete()   error:%d\n", [&] {
    Rows rows = query(main_db(), "Console!CSoftWareListView::OnMenuDelete()  ",
                      "select HDID,SoftName from QD_client_SoftInfo where ID=%d", id);
    for (const Row& row : rows) {
      hdid = row.integer(0);
      software = row.text(1);
      break;
    }
  });
  execute("Console!CSoftWareListView::OnMenuDelete()  1mysql_real_query error:%s\n",
          "delete from QD_client_SoftInfo where ID=%d", id);
  // The software's changes on the same client go with it.
  execute("Console!CSoftWareListView::OnMenuDelete() 2 mysql_real_query error:%s\n",
          "delete  from QD_client_SoftWarn where HDID=%d and SoftName ='%s' ", hdid, software);
}

}  // namespace consoledb
