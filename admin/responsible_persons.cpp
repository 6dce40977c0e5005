#include "admin/reference_list.h"
#include "consoledb/admin.h"
#include "consoledb/session.h"

namespace consoledb {

void update_leader_list(CListCtrl* list) noexcept {
  constexpr FailureLog log = "Console!CLeaderPeopleView::Init() ";
  fill_control(list, log, [&](CListCtrl& control) {
    admin::fill_reference_list(control, log, "Select ID,Name,Remark from QD_sys_Leader ");
  });
}

void insert_leader_inf(CString name, CString remark) noexcept {
  execute("Console!CLeaderPeopleView::OnMenuNewPeople()   mysql_real_query error:%s\n",
          "insert into QD_sys_Leader(Name,Remark) values('%s','%s')", name, remark);
  guarded("Console!CLeaderPeopleView::OnMenuNewPeople()   error:%d\n", [&] { WriteOpLog("增加责任人", name); });
}

void update_leader_inf(CString name, CString remark, int id) noexcept {
  execute("Console!CLeaderPeopleView::OnMenuEditPeople() 0   mysql_real_query error:%s\n",
          "update QD_sys_Leader set Name='%s',Remark='%s' where ID =%d", name, remark, id);
}

int delete_leader_inf(CListCtrl* list) noexcept {
  constexpr FailureLog log = "Console!CLeaderPeopleView::OnMenuDelPeople() ";
  return guarded(log, 0, [&]() -> int {
    const int row = required(list).GetNextSelectedItem(-1);
    if (row < 0) return 0;
    const int id = static_cast<int>(list->GetItemData(row));
    const admin::Usage usage = admin::usage(id, log, "select * from QD_client_Info where dutyID=%d",
                                            "select * from QD_Policy_RemoveReg where LeaderID=%d");
    if (usage != admin::unused) return usage;
    execute("Console!CLeaderPeopleView::OnMenuDelPeople() mysql_real_query error:%s\n",
            "delete from QD_sys_Leader where ID=%u", static_cast<unsigned>(id));
    WriteOpLog("删除责任人", list->GetItemText(row, 0));
    list->DeleteItem(row);
    return 0;
  });
}

}  // namespace consoledb
