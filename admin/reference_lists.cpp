#include "consoledb/admin.h"
#include "consoledb/session.h"
#include "query/guard.h"
#include "fill/list_row.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


namespace {

constexpr int reserved_row = 1;

/// Adds the rows ID,name,remark of a reference table.
void fill(CListCtrl& list, FailureLog log, SqlTemplate<> sql) {
  Rows rows = query(main_db(), log, sql);
  for (const Row& row : rows) {
    if (row.integer(0) != reserved_row) insert_row_at_top(list, {row.text(1), row.text(2)}, row.integer(0));
  }
}

/// What stands in the way of deleting a row of a reference table. A look-up that fails finds nothing.
enum Usage { unused = 0, used_by_client = 1, used_by_registration = 2 };

Usage usage(int id, FailureLog log, SqlTemplate<int> by_client,
            SqlTemplate<int> by_registration) {
  if (has_row(main_db(), log, by_client, id)) return used_by_client;
  return has_row(main_db(), log, by_registration, id) ? used_by_registration : unused;
}

}  // namespace

void update_security_list(CListCtrl* list) noexcept {
  guarded("Console!CSeccurityListView::init()   error:%d\n", [&] {
    const RedrawPause pause(required(list));
    list->DeleteAllItems();
    fill(*list, "Console!CSeccurityListView::init() ", "Select ID,SecLevel,SecRemark from QD_sys_SecLevel");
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
  return guarded("Console!CUserInfoListView::OnMenuDel()   error:%d\n", 0, [&]() -> int {
    const int row = required(list).GetNextSelectedItem(-1);
    if (row < 0) return 0;
    const int id = static_cast<int>(list->GetItemData(row));
    const Usage found =
        usage(id, "Console!CUserInfoListView::OnMenuDel()  ", "select * from QD_client_Info where SecType=%d",
              "select * from QD_Policy_RemoveReg where DevLevels=%d");
    if (found != unused) return found;
    execute("Console!CUserInfoListView::OnMenuDel()  mysql_real_query error:%s\n",
            "delete from QD_sys_SecLevel where ID=%u", static_cast<unsigned>(id));
    WriteOpLog("删除密级", list->GetItemText(row, 0));
    return 0;
  });
}

void update_leader_list(CListCtrl* list) noexcept {
  guarded("Console!CLeaderPeopleView::Init()   error:%d\n", [&] {
    const RedrawPause pause(required(list));
    fill(*list, "Console!CLeaderPeopleView::Init() ", "Select ID,Name,Remark from QD_sys_Leader ");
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
  return guarded("Console!CLeaderPeopleView::OnMenuDelPeople()   error:%d\n", 0, [&]() -> int {
    const int row = required(list).GetNextSelectedItem(-1);
    if (row < 0) return 0;
    const int id = static_cast<int>(list->GetItemData(row));
    const Usage found =
        usage(id, "Console!CLeaderPeopleView::OnMenuDelPeople() ", "select * from QD_client_Info where dutyID=%d",
              "select * from QD_Policy_RemoveReg where LeaderID=%d");
    if (found != unused) return found;
    execute("Console!CLeaderPeopleView::OnMenuDelPeople() mysql_real_query error:%s\n",
            "delete from QD_sys_Leader where ID=%u", static_cast<unsigned>(id));
    WriteOpLog("删除责任人", list->GetItemText(row, 0));
    list->DeleteItem(row);
    return 0;
  });
}

}  // namespace consoledb
