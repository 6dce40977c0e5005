#include <array>
#include <cstring>
#include <span>
#include <stdexcept>

#include "consoledb/docsec.h"
#include "docsec/request_records.h"
#include "fill/list.h"
#include "query/deletions.h"

namespace consoledb {
namespace {

using docsec::request_records;

namespace code {
constexpr int decryption = 1;
constexpr int outgoing_file = 2;
constexpr int off_line = 5;
}  // namespace code

const char* state_label(Text state) {
  static constexpr const char* labels[] = {"未处理", "处理中", "通过", "拒绝"};
  const bool is_known = state[0] >= '0' && state[0] <= '3' && state[1] == '\0';
  return is_known ? labels[state[0] - '0'] : "";
}

const char* step_state(const Row& row, unsigned column, CString& /*space*/) {
  const Text state = row.text(column);
  return std::strcmp(state, "4") == 0 ? "超时" : state_label(state);
}

CString file_to_decrypt(const Row& row) {
  CString text = "请求解密：";
  text += row.text(4);
  return text;
}

CString file_to_send_out(const Row& row) {
  CString text = "请求外发：";
  text += row.text(4);
  return text;
}

/// A time in minutes, in a calendar of years with 365 days and months with 30; both count from 0.
struct Moment {
  int years, months, days, hours, minutes;
  explicit Moment(int time) : years(time / 525600) {
    const int rest = time % 525600;
    minutes = rest % 60;
    hours = rest / 60 % 24;
    days = rest / 1440 % 30;
    months = rest / 43200 % 12;
  }
};

CString time_off_line(const Row& row) {
  const Moment start(row.integer(4));
  const Moment end(row.integer(5));
  CString text = "请求离线: ";
  text.AppendFormat("%d年-%d月-%d日 %d时：%d分 --> %d年-%d月-%d日 %d时：%d分 ", start.years, start.months, start.days,
                    start.hours, start.minutes, end.years, end.months, end.days, end.hours, end.minutes);
  return text;
}

/// A kind of requests in the list. All queries begin with ID, request number, user and state.
struct RequestKind {
  int code;
  FailureLog log;
  SqlTemplate<Verbatim> requests;
  const char* label;
  CString (*detail)(const Row& row);
  unsigned remarks;  ///< their column; the time follows
};

constexpr RequestKind request_kinds[] = {
    {code::decryption, "Console!CSecLayoutLogFormview::OnButFind()  ",
     "Select ID,BegID,UserName,State,FilePath,Remarks,DateTime  from SEC_BEG_TABLE%s", "解密流程", file_to_decrypt, 5},
    {code::outgoing_file, "Console!CSecLayoutLogFormview::OnButFind()2  ",
     "Select ID,BegID,UserName,State,FilePath,Remarks,DateTime from SEC_BEG2_TABLE%s", "外发流程", file_to_send_out, 5},
    {code::off_line, "Console!CSecLayoutLogFormview::OnButFind()3  ",
     "Select ID,BegID,UserName,State,StartTime,EndTime,Remarks,DateTime from SEC_BEG5_TABLE%s", "离线申请",
     time_off_line, 6},
};

/// Inserts a request's row with its record. A record is kept before its row points to it, and only where the row
/// stands.
void insert_request(CListCtrl& list, const RequestKind& kind, const Row& row) {
  const auto [id, number, user, state] = row.columns<int, int, Text, Text>();
  const CString detail = kind.detail(row);
  const std::array texts{
      user, kind.label, state_label(state), detail.GetString(), row.text(kind.remarks), row.text(kind.remarks + 1)};
  const int at = insert_row(list, 0, texts);
  const std::intptr_t record = request_records().keep(list, {.kind = kind.code, .id = id, .begId = number});
  if (!list.SetItemData(at, record)) {
    request_records().free(list, record);
    throw std::runtime_error("the list refuses a row's data");
  }
}

CDate chosen_day(const CDateTimeCtrl* picker) {
  CDate day;
  if (!required(picker).GetTime(&day)) throw std::runtime_error("no day is chosen");
  return day;
}

}  // namespace

void CSecLayoutLogFormview_OnButFind(CListCtrl* list, CDateTimeCtrl* start, CDateTimeCtrl* end) noexcept {
  fill_control(list, request_kinds[0].log, [&](CListCtrl& control) {
    control.DeleteAllItems();
    request_records().free_all(control);
    const CDate first = chosen_day(start);
    const CDate last = chosen_day(end);
    CString from;
    CString to;
    CString filter;
    from.Format("%d-%d-%d 00:00:00", first.year, first.month, first.day);
    to.Format("%d-%d-%d 23:59:59", last.year, last.month, last.day);
    filter.Format(" where DateTime>='%s' and DateTime<='%s'", from.GetString(), to.GetString());
    for (const RequestKind& kind : request_kinds) {
      guarded(kind.log, [&] {
        Rows rows = query(main_db(), kind.log, kind.requests, Verbatim(filter));
        for (const Row& row : rows) insert_request(control, kind, row);
      });
    }
  });
}

int CSecLayoutLogFormview_OnMenuDelFile(CListCtrl* list) noexcept {
  // Off-line requests have another number in the list than here, so that they are removed from the list alone.
  static constexpr struct {
    int kind;
    Deletion<int> deletions[2];
  } kinds[] = {
      {code::decryption,
       {{"Console!CSecLayoutLogFormview::OnMenuDelFile()  mysql_real_query error:%s\n",
         "delete from SEC_BEG_TABLE where BegID = %d"},
        {"Console!CSecLayoutLogFormview::OnMenuDelFile() 1 mysql_real_query error:%s\n",
         "delete from SEC_BEG_STEP_TABLE where BegID = %d"}}},
      {code::outgoing_file,
       {{"Console!CSecLayoutLogFormview::OnMenuDelFile() 2 mysql_real_query error:%s\n",
         "delete from SEC_BEG2_TABLE where BegID = %d"},
        {"Console!CSecLayoutLogFormview::OnMenuDelFile() 2-1 mysql_real_query error:%s\n",
         "delete from SEC_BEG2_STEP_TABLE where BegID = %d"}}},
      {3,
       {{"Console!CSecLayoutLogFormview::OnMenuDelFile() 3 mysql_real_query error:%s\n",
         "delete from SEC_BEG5_TABLE where BegID = %d"},
        {"Console!CSecLayoutLogFormview::OnMenuDelFile() 3-1 mysql_real_query error:%s\n",
         "delete from SEC_BEG5_STEP_TABLE where BegID = %d"}}},
  };
  return guarded("Console!CSecLayoutLogFormview::OnMenuDelFile()   error:%d\n", -1, [&] {
    remove_selected_rows(required(list), [&](int row) {
      const std::intptr_t data = list->GetItemData(row);
      if (const ApprovalRequest* request = request_records().find(*list, data)) {
        for (const auto& [kind, deletions] : kinds) {
          if (kind == request->kind) delete_in_order(deletions, request->begId);
        }
      }
      if (list->DeleteItem(row)) request_records().free(*list, data);
    });
    return -1;
  });
}

namespace {

/// Where the system server keeps the file of a request of one kind.
struct PathQuery {
  int kind;
  FailureLog log;
  SqlTemplate<int> sql;
};

/// The path of the file of a row's request; empty where it has none, and for a row that is none of a search.
CString server_path(const CListCtrl& list, int row, std::span<const PathQuery> queries) {
  const ApprovalRequest* const request = request_records().find(list, list.GetItemData(row));
  if (request == nullptr) return {};
  for (const PathQuery& path : queries) {
    if (path.kind != request->kind) continue;
    Rows rows = query(main_db(), path.log, path.sql, request->begId);
    for (const Row& first : rows) return first.text(0);
  }
  return {};
}

}  // namespace

CString CSecLayoutLogFormview_OnMenuGetFile(CListCtrl* list, int row) noexcept {
  static constexpr PathQuery queries[] = {
      {code::decryption, "Console!CSecLayoutLogFormview::OnMenuGetFile()  ",
       "select ServerPath from SEC_BEG_TABLE where BegID = %d"},
      {code::outgoing_file, "Console!CSecLayoutLogFormview::OnMenuGetFile()1  ",
       "select ServerPath from SEC_BEG2_TABLE where BegID = %d"},
  };
  return guarded("Console!CSecLayoutLogFormview::OnMenuGetFile()   error:%d\n", CString(),
                 [&] { return row != -1 ? server_path(required(list), row, queries) : CString(); });
}

CString CApprovalProcLogDlg_OnDblclkList1(CListCtrl* list, int row) noexcept {
  constexpr FailureLog log = "Console!CSecLayoutLogFormview::OnDblclkListLayout  ";
  static constexpr PathQuery queries[] = {
      {code::decryption, log, "select ServerPath from SEC_BEG_TABLE where BegID = %d"},
      {code::outgoing_file, log, "select ServerPath from SEC_BEG2_TABLE where BegID = %d"},
      {code::off_line, log, "select ServerPath from SEC_BEG5_TABLE where BegID = %d"},
  };
  constexpr const char* no_file = "无文件";
  if (row == -1) return {};
  return guarded(log, CString(no_file), [&] {
    CString path = server_path(required(list), row, queries);
    return path.IsEmpty() ? CString(no_file) : path;
  });
}

void CSecLayoutLogLeaderDlg_OnInitDialog(int requestNumber, int kind, CListCtrl* list) noexcept {
  static constexpr struct {
    int code;
    SqlTemplate<int> steps;
  } queries[] = {
      {code::decryption, "Select Name,State,DealRemarks,FinDateTime from SEC_BEG_STEP_TABLE where BegID = %d"},
      {code::outgoing_file, "Select Name,State,DealRemarks,FinDateTime from SEC_BEG2_STEP_TABLE where BegID = %d"},
      {code::off_line, "Select Name,State,DealRemarks,FinDateTime from SEC_BEG5_STEP_TABLE where BegID = %d"},
  };
  static constexpr Cell cells[] = {{0}, {1, step_state}, {2}, {3}};
  constexpr FailureLog log = "Console!CSecLayoutLogLeaderDlg::OnInitDialog()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    for (const auto& [code, steps] : queries) {
      if (code == kind) {
        insert_rows(control, {.cells = cells, .data = std::nullopt}, log, steps, requestNumber);
      }
    }
  });
}

}  // namespace consoledb
