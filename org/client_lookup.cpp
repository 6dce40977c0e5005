#include "consoledb/org.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {

int get_usr_ip_name(int hdid, CString* ip, CString* name) noexcept {
  return guarded("Console!CSelectDepUserDlg::InsertUser   error:%d\n", 0, [&] {
    CString& address = required(ip);
    CString& user_name = required(name);
    Rows rows = query(main_db(), "Console!CMainFrame::OnMenuRemoveFilem()  ",
                      "Select IP,UserName from QD_client_Info where HDID=%d", hdid);
    for (const Row& row : rows) {
      address = row.text(0);
      user_name = row.text(1);
    }
    return rows.ok() ? 1 : 0;
  });
}

}  // namespace consoledb
