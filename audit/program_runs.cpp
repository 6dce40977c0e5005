#include <vector>

#include "audit/record_list.h"
#include "consoledb/audit.h"
#include "fill/list.h"
#include "fill/redraw_pause.h"
#include "platform/local_time.h"

namespace consoledb {
namespace {

/// How long after its last report a program counts as running.
constexpr int grace_minutes = 3;
/// How many records that are no longer reported are corrected by one fill.
constexpr std::size_t stale_limit = 256;

int minutes_since_midnight() {
  const platform::LocalTime now = platform::local_time();
  return now.hour * 60 + now.minute;
}

/// Tells the records that they no longer run. An ID of 0 ends the list.
void reset_states(const std::vector<int>& ids) noexcept {
  for (const int id : ids) {
    if (id == 0) break;
    execute("Console!CRunProListView::Init()0  mysql_real_query error:%s\n",
            "update QD_Get_Programe set State=0 where ID =%d", id);
  }
}

}  // namespace

void set_list_apprunaudit(CListCtrl* list, const char* sql) noexcept {
  constexpr FailureLog log = "Console!CRunProListView::Init()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    std::vector<int> stale;
    audit::read_records(sql, {}, audit::usual_limit, log, [&](const Row& row) {
      const int id = row.integer(0);
      const int last_report = row.integer(5);
      const bool reported_running = row.integer(3) != 0;
      // By the time of day alone: a report of yesterday, later than now, still counts as running.
      const bool running = reported_running && std::int64_t{last_report} + grace_minutes > minutes_since_midnight();
      if (reported_running && !running && stale.size() < stale_limit) stale.push_back(id);
      const CString start = audit::time_of_day(row.integer(4));
      const CString end = running ? CString("正在运行") : audit::time_of_day(last_report);
      insert_row_at_top(control, {row.text(1), row.text(2), start.GetString(), end.GetString(), row.text(6)}, id);
    });
    reset_states(stale);
  });
}

}  // namespace consoledb
