#include <array>
#include <cstring>

#include "audit/record_list.h"
#include "consoledb/audit.h"
#include "query/numbers.h"
#include "session/role_cell.h"

namespace consoledb {

using audit::fill;
using audit::usual_limit;

namespace {

const char* file_operation(const Row& row, unsigned column, CString& /*space*/) {
  switch (row.integer(column)) {
    case 0:
      return "新建操作";
    case 1:
      return "复制操作";
    case 2:
      return "移动操作";
    case 3:
      return "删除到回收站";
    case 4:
      return "直接删除";
    case 5:
      return "重命名";
    default:
      return "未知";
  }
}

const char* software_change(const Row& row, unsigned column, CString& /*space*/) {
  return std::strcmp(row.text(column), "1") == 0 ? "安装软件" : "卸载软件";
}

const char* further_alarms(const Row& row, unsigned column, CString& /*space*/) {
  return std::strcmp(row.text(column), "0") == 0 ? "发现继续报警" : "相同不再报警";
}

const char* always_sent(const Row& /*row*/, unsigned /*column*/, CString& /*space*/) { return "发送"; }

/// Reads "year-month-day hour:minute:second". @return whether the text begins with it.
bool read_date_time(const char* text, std::array<std::int32_t, 6>& numbers) {
  const char* separator = "-- ::";
  for (std::int32_t& number : numbers) {
    text = read_int32(text, number);
    if (text == nullptr) return false;
    if (*separator != '\0' && *text++ != *separator++) return false;
  }
  return true;
}

/// The time of a date-time, empty where it is none.
const char* time_alone(const Row& row, unsigned column, CString& space) {
  std::array<std::int32_t, 6> numbers{};
  if (!read_date_time(row.text(column), numbers)) return "";
  const auto [year, month, day, hour, minute, second] = numbers;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return "";
  space.Format("%02d:%02d:%02d", hour, minute, second);
  return space.GetString();
}

}  // namespace

void set_list_fileop_bysql(CListCtrl* list, const char* sql) noexcept {
  fill(list, usual_limit, sql,
       {.log = "Console!CFileOpListView::Init()  ",
        .cells = {{1}, {2, file_operation}, {3}, {4}},
        .is_emptied_first = true});
}

void set_list_printaudit(CListCtrl* list, const char* sql) noexcept {
  fill(list, usual_limit, sql, {.log = "Console!CPrintListView::Init()  ", .cells = {{1}, {2}, {3}, {5}, {4}, {6}}});
}

void set_list_scrrcdaudit(CListCtrl* list, const char* sql) noexcept {
  fill(list, usual_limit, sql,
       {.log = "Console!CScreenRecordListView::Init()  ", .cells = {{1}, {2, time_alone}, {3, time_alone}, {4}}});
}

void set_list_hardinf(CListCtrl* list, const char* sql) noexcept {
  fill(list, usual_limit, sql,
       {.log = "Console!CHardListView::Init()  ",
        .cells = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}}});
}

void set_list_hardchg(CListCtrl* list, const char* sql) noexcept {
  fill(list, usual_limit, sql, {.log = "Console!CHardWarnListView::Init()  ", .cells = {{1}, {2}, {3}, {4}}});
}

void set_list_softinf(CListCtrl* list, const char* sql, int max) noexcept {
  fill(list, max, sql, {.log = "Console!CSoftWareListView::Init()  ", .cells = {{1}, {2}, {3}}});
}

void set_list_webaudit_max(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql, {.log = "Console!CGetURLListView::Init()  ", .cells = {{1}, {2}, {3}}});
}

void set_list_emailaudit_max(CListCtrl* list, int /*max*/, const char* sql) noexcept {
  fill(list, usual_limit, sql,
       {.log = "Console!CMailInfoListView::Init()  ", .cells = {{1}, {2}, {0, always_sent}, {3}, {4}, {5}}});
}

void set_list_softchg(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql, {.log = "Console!CSoftWarnListView::Init()  ", .cells = {{1}, {2, software_change}, {3}, {4}}});
}

void set_list_clt_offlinercd(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql,
       {.log = "Console!CRecordClientWarnView::Init(int nType)  ",
        .cells = {{1}, {2}, {3}, {4}},
        .restriction = &scope::joined_clients});
}

void filter_clt_offlinercd(CListCtrl* list, int max, const char* clause) noexcept {
  guarded("Console!CRecordClientWarnView::OnMenuitSeclect()   error:%d\n", [&] {
    CString sql =
        "Select QD_RemoveWarn_ClientLeave.id,QD_client_Info.UserName,QD_RemoveWarn_ClientLeave.SysAccount,"
        "QD_RemoveWarn_ClientLeave.IP,QD_RemoveWarn_ClientLeave.nTime from QD_RemoveWarn_ClientLeave,QD_client_Info "
        "where QD_RemoveWarn_ClientLeave.HDID=QD_client_Info.HDID";
    sql += &required(clause);
    fill(list, max, sql.GetString(),
         {.log = "Console!CRecordClientWarnView::OnMenuitSeclect()  ", .cells = {{1}, {2}, {3}, {4}}});
  });
}

void set_list_proguardwarn(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql, {.log = "Console!CProGuardWarnListView::Init()  ", .cells = {{1}, {2}, {3}}});
}

void set_list_arpwarn(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql, {.log = "Console!CArpWarnListView::Init()  ", .cells = {{1}, {2}, {3}, {4}}});
}

void set_list_pcswitchin(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql,
       {.log = "Console!CArpFindWarnListView::Init()  ", .cells = {{1}, {2}, {3}, {4, further_alarms}, {5}}});
}

void set_list_adminoplog(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql,
       {.log = "Console!CRecordInfoAccountView::Init(int nType)  ",
        .cells = {{1}, {2}, {3}, {4}},
        .restriction = &scope::own_operations});
}

void filter_adminoplog(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql, {.log = "Console!CRecordInfoAccountView::OnMenuitSeclect()  ", .cells = {{1}, {2}, {3}, {4}}});
}

void set_list_adminlogonlog(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql,
       {.log = "Console!CRecordInfoAccountLGView::Init(int nType)  ",
        .cells = {{1}, {2, role_names}, {3}, {4}},
        .restriction = &scope::own_logons});
}

void filter_adminlogonlog(CListCtrl* list, int max, const char* sql) noexcept {
  fill(list, max, sql,
       {.log = "Console!CRecordInfoAccountLGView::OnMenuitSeclect(int nType)  ",
        .cells = {{1}, {2, role_names}, {3}, {4}}});
}

}  // namespace consoledb
