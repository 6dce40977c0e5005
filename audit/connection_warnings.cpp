#include <vector>

#include "audit/record_list.h"
#include "consoledb/audit.h"
#include "fill/list.h"
#include "fill/redraw_pause.h"
#include "query/batch.h"

namespace consoledb {

namespace {

constexpr FailureLog isolation_log = "Console!CConnectWarnListView::IsEnable(int nHDID) ";
constexpr SqlTemplate<int> isolations = "Select * from QD_Policy_Isoalation where HDID=%d and nState <>2";

}  // namespace

int is_conn_enable(int hdid) noexcept {
  return guarded(isolation_log, 0, [&] { return has_row(aux_db(), isolation_log, isolations, hdid) ? 1 : 0; });
}

void set_list_connwarn(CListCtrl* list, int max, const char* sql) noexcept {
  struct Warning {
    int id;
    CString first, second;
  };
  constexpr FailureLog log = "Console!CConnectWarnListView::Init()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    // Read to the end first, so that all clients are looked up together.
    std::vector<Warning> warnings;
    std::vector<int> hdids;
    audit::read_records(sql, {}, max, log, [&](const Row& row) {
      const auto [id, first, second, hdid] = row.columns<int, Text, Text, int>();
      warnings.push_back({id, first, second});
      hdids.push_back(hdid);
    });
    for (Answer& policies : query_each(aux_db(), isolation_log, isolations, hdids, each)) {
      const Warning& warning = warnings[policies.index()];
      const char* isolation = policies.begin() != policies.end() ? "已下发隔离" : "     ";
      insert_row_at_top(control, {warning.first.GetString(), warning.second.GetString(), isolation}, warning.id);
    }
  });
}

int get_connwarn_hdid_byid(int id) noexcept {
  return guarded("Console!CConnectWarnListView::OnMenuGeli()   error:%d\n", 0, [&] {
    return first_number(main_db(), "Console!CConnectWarnListView::OnMenuGeli() ",
                        "Select HDID from QD_client_ConnectWarn where ID=%d", id)
        .value_or(0);
  });
}

void update_conn_plc_status(int hdid) noexcept {
  guarded("Console!CConnectWarnListView::OnMenuGeli()   error:%d\n", [&] {
    const auto policies = column(main_db(), "Console!CConnectWarnListView::OnMenuGeli()   ",
                                 "Select ID from QD_Policy_Isoalation where HDID=%d", hdid);
    if (!policies) return;
    if (policies->empty()) {
      execute("Console!CConnectWarnListView::OnMenuGeli()   mysql_real_query error:%s\n",
              "insert into QD_Policy_Isoalation(HDID,nState) values(%d,0)", hdid);
    } else {
      execute("Console!CConnectWarnListView::OnMenuGeli()   mysql_real_query error:%s\n",
              "update QD_Policy_Isoalation set nState=0 where HDID=%d", hdid);
    }
  });
}

int set_pcswitchin_sameno(int id, int same) noexcept {
  constexpr StatementLine line = "CArpFindWarnListView::OnMenuFindNo()   mysql_real_query error:%s\n";
  const bool ran = same != 0 ? execute(line, "Update QD_client_ARPWarn_in set deal=1 where ID=%d", id)
                             : execute(line, "Update QD_client_ARPWarn_in set deal=0 where ID=%d", id);
  return ran ? 0 : 1;
}

}  // namespace consoledb
