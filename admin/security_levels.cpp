#include "admin/reference_list.h"
#include "consoledb/admin.h"
#include "consoledb/session.h"

namespace consoledb {

void update_security_list(CListCtrl* list) noexcept {
  constexpr FailureLog log = "Console!CSeccurityListView::init() ";
  fill_control(list, log, [&](CListCtrl& control) {
    control.DeleteAllItems();
    admin::fill_reference_list(control, log, "Select ID,SecLevel,SecRemark from QD_sys_SecLevel");
  });
}

void insert_security_description(CString name, CString remark) noexcept {
  execute("Console!CSeccurityListView::OnMenuNewSeccurity()   mysql_real_query error:%s\n",
          "insert into QD_sys_SecLevel(SecLevel,SecRemark) values('%s','%s')", name, remark);
}

void update_security_description(CString name, CString remark, int id) noexcept {
  execute("Console!CSeccurityListView::OnMenuEditSeccurity()   mysql_real_query error:%s\n",
          "update QD_sys_SecLevel set SecLevel='%s',SecRemark='%s' where ID=%d", name, remark, id);
}

int delete_security_level(CListCtrl* list) noexcept {
  constexpr FailureLog log = "Console!CUserInfoListView::OnMenuDel()  ";
  return guarded(log, 0, [&]() -> int {
    const int row = required(list).GetNextSelectedItem(-1);
    if (row < 0) return 0;
    const int id = static_cast<int>(list->GetItemData(row));
    const admin::Usage usage = admin::usage(id, log, "select * from QD_client_Info where SecType=%d",
                                            "select * from QD_Policy_RemoveReg where DevLevels=%d");
    if (usage != admin::unused) return usage;
    execute("Console!CUserInfoListView::OnMenuDel()  mysql_real_query error:%s\n",
            "delete from QD_sys_SecLevel where ID=%u", static_cast<unsigned>(id));
    WriteOpLog("删除密级", list->GetItemText(row, 0));
    return 0;
  });
}

}  // namespace consoledb
