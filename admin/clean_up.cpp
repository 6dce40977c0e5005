#include "consoledb/admin.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {

void get__qd_sys_ClearDb(int* nAccountLogo, int* nAdminOp, int* nArp, int* nBackUp, int* nBackVer, int* nChat,
                         int* nFileDis, int* nFileOp, int* nHD, int* nInet, int* nLeak, int* nLeave, int* nMail,
                         int* nNoRun, int* nPcIn, int* nPrint, int* nRun, int* nScreen, int* nSeg, int* nSoft, int* nU,
                         int* nURL) noexcept {
  guarded("Console!CSysDbClearForm::OnInitialUpdate()   error:%d\n", [&] {
    int* const settings[] = {nAccountLogo, nAdminOp, nArp,  nBackUp, nBackVer, nChat,  nFileDis, nFileOp,
                             nHD,          nInet,    nLeak, nLeave,  nMail,    nNoRun, nPcIn,    nPrint,
                             nRun,         nScreen,  nSeg,  nSoft,   nU,       nURL};
    for (int* setting : settings) required(setting);
    Rows rows = query(main_db(), "Console!CSysDbClearForm::OnInitialUpdate() ",
                      "Select nAccountLogo,nAdminOp,nArp,nBackUp,nBackVer,nChat,nFileDis,nFileOp,nHD,nInet,nLeak,"
                      "nLeave,nMail,nNoRun,nPcIn,nPrint,nRun,nScreen,nSeg,nSoft,nU,nURL from qd_sys_ClearDb");
    for (const Row& row : rows) {
      unsigned column = 0;
      for (int* setting : settings) *setting = row.integer(column++);
      break;
    }
  });
}

void save_qd_sys_ClearDb(int nAccountLogo, int nAdminOp, int nArp, int nBackUp, int nBackVer, int nChat, int nFileDis,
                         int nFileOp, int nHD, int nInet, int nLeak, int nLeave, int nMail, int nNoRun, int nPcIn,
                         int nPrint, int nRun, int nScreen, int nSeg, int nSoft, int nU, int nURL) noexcept {
  execute("Console!CSysDbClearForm::OnButSave()   mysql_real_query error:%s\n",
          "update qd_sys_ClearDb set nAccountLogo=%d,nAdminOp=%d,nArp=%d,nBackUp=%d,nBackVer=%d,nChat=%d,nFileDis=%d,"
          "nFileOp=%d,nHD=%d,nInet=%d,nLeak=%d,nLeave=%d,nMail=%d,nNoRun=%d,nPcIn=%d,nPrint=%d,nRun=%d,nScreen=%d,"
          "nSeg=%d,nSoft=%d,nU=%d,nURL=%d",
          nAccountLogo, nAdminOp, nArp, nBackUp, nBackVer, nChat, nFileDis, nFileOp, nHD, nInet, nLeak, nLeave, nMail,
          nNoRun, nPcIn, nPrint, nRun, nScreen, nSeg, nSoft, nU, nURL);
}

int get_recordset_count(CString table) noexcept {
  constexpr FailureLog log = {"Console!CSysDbClearForm::GetRecordnum   error:%s\n",
                              "Console!CSysDbClearForm::GetRecordnum   error:%s\n",
                              "Console!CSysDbClearForm::GetRecordnum   error:%d\n"};
  return guarded(log, 0, [&] {
    return first_number(main_db(), log, "select count(*) as 'NUM' from %s", Verbatim(table)).value_or(0);
  });
}

void execute_clear_sql_j0(CString sql) noexcept {
  execute_script_line("Console!CSysDbClearForm     mysql_real_query  error:%s\n", sql);
}

}  // namespace consoledb
