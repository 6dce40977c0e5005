#include <cstring>

#include "consoledb/org.h"
#include "consoledb/session.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {

int new_dep(CString name, int parentDepId) noexcept {
  return execute("Console!CMainFrame::OnNewdepartment()   mysql_real_query error:%s\n",
                 "insert into QD_sys_DepartMent(DepName,ParentsDepID) values('%s',%d)", name, parentDepId)
             ? 1
             : 0;
}

void update_dep_name(int depId, CString name) noexcept {
  execute("Console!CMainFrame::OnRename()0   mysql_real_query error:%s\n",
          "update QD_sys_DepartMent set DepName='%s' where ID=%d", name, depId);
  guarded("Console!CMainFrame::OnRename()0   error:%d\n", [&] { WriteOpLog("重命名部门", name); });
}

void delete_dep(int depId) noexcept {
  execute("Console!CMainFrame::OnDeldepartment()   mysql_real_query error:%s\n",
          "delete from QD_sys_DepartMent where ID=%d", depId);
  execute("Console!CMainFrame::OnDeldepartment()   mysql_real_query error:%s\n",
          "delete from QD_sys_AccountMan_Power where DepID=%d", depId);
}

void move_to_dep(int targetDep, int id, int isClient) noexcept {
  if (isClient != 0) {
    execute("Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:%s\n",
            "update QD_client_Info set DepNameID=%d where HDID=%d", targetDep, id);
  } else {
    execute("Console!CClientTreeCtrl::MoveToDep1  mysql_real_query error:%s\n",
            "update QD_sys_DepartMent set ParentsDepID=%d where ID=%d", targetDep, id);
  }
}

int is_dep_exist(int depId, char* name) noexcept {
  return guarded("Console!CMainFrame::OnRename()   error:%d\n", 0, [&] {
    char& buffer = required(name);
    Rows rows = query(main_db(), "Console!CMainFrame::OnRename()   ",
                      "Select DepName from QD_sys_DepartMent where ID=%d", depId);
    for (const Row& row : rows) std::memcpy(&buffer, row.text(0), std::strlen(row.text(0)));
    return rows.ok() ? 1 : 0;
  });
}

}  // namespace consoledb
