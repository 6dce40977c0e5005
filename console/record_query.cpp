#include "console/record_query.h"

#include <algorithm>

#include "console/border.h"
#include "console/database.h"
#include "console/scope.h"

namespace consoledb::console {
namespace {

/// Stands between the parts of a list's first column: when, whose number, its department, its name. The name, which
/// may hold anything, is the last.
constexpr char separator = '\x1f';
constexpr const char* of_client =
    "concat_ws(_gbk x'1f',T.nTime,T.HDID,replace(ifnull(D.DepName,''),_gbk x'1f',''),"
    "ifnull(if(C.UserName='',C.PcName,C.UserName),T.HDID))";
constexpr const char* of_account = "concat_ws(_gbk x'1f',T.nTime,T.AccountID,'',ifnull(A.Name,''))";

/// A page ended at this record.
struct Position {
  std::string time;  ///< empty where records are told apart by their numbers alone
  int id = 0;
};

/// "20261124125548.123", or "123".
std::string written(const Position& position) {
  std::string text = position.time;
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return text + (text.empty() ? "" : ".") + std::to_string(position.id);
}

Position position_of(const std::string& text) {
  constexpr std::size_t time_digits = 14;
  Position position;
  const std::size_t point = text.find('.');
  std::string id = text;
  if (point != std::string::npos) {
    id = text.substr(point + 1);
    const bool has_form =
        point == time_digits &&
        std::all_of(text.begin(), text.begin() + time_digits, [](char c) { return c >= '0' && c <= '9'; }) &&
        text.substr(8, 2) <= "23" && text.substr(10, 2) <= "59" && text.substr(12, 2) <= "59";
    if (!has_form) wrong(Text{"“{}”不是翻页位置", "\"{}\" is no position"}.with(printable(text)));
    position.time = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2) + " " + text.substr(8, 2) +
                    ":" + text.substr(10, 2) + ":" + text.substr(12, 2);
    day_of(position.time.substr(0, 10));
  }
  position.id = number_of(id, 0, 2147483647);
  return position;
}

std::string behind(const Position& position, bool by_number) {
  const std::string id = std::to_string(position.id);
  if (by_number) return " and T.ID<" + id;
  return " and T.nTime<='" + position.time + "' and (T.nTime<'" + position.time + "' or T.ID<" + id + ")";
}

/// The module restricts some lists by a condition behind the query, over a table of its own.
std::string open_to_restriction(const RecordKind& kind, const std::string& newest, int values) {
  if (kind.restricted_table.empty()) return newest;
  std::string columns = "N.ID,N.whose";
  for (int value = 0; value < values; ++value) columns += ",N.v" + std::to_string(value);
  const std::string key = kind.of_accounts ? "ID" : "HDID";
  return "select " + columns + " from (" + newest + ") N left join " + kind.restricted_table + " on " +
         kind.restricted_table + "." + key + "=N." + key + " where 1=1";
}

std::string query_of(const RecordKind& kind, const RecordRequest& request) {
  std::string columns = "T.ID,";
  columns += std::string(kind.of_accounts ? of_account : of_client) + " whose";
  int values = 0;
  for (const std::string& value : kind.values) columns += "," + value + " v" + std::to_string(values++);
  if (!kind.restricted_table.empty() && !kind.of_accounts) columns += ",T.HDID";
  std::string query = "select " + columns + " from " + records_in_scope(kind) + request.conditions;
  if (!request.older_than.empty()) {
    const Position position = position_of(request.older_than);
    if (position.time.empty() != kind.of_accounts) {
      wrong(Text{"“{}”不是这种记录的翻页位置", "\"{}\" is no position among these records"}.with(
          printable(request.older_than)));
    }
    query += behind(position, kind.of_accounts);
  }
  query += kind.of_accounts ? " order by T.ID desc" : " order by T.nTime desc,T.ID desc";
  // One more tells whether there are older ones.
  query += " limit " + std::to_string(request.limit + 1);
  return open_to_restriction(kind, query, values);
}

/// Splits the first column: when, whose number, its department, its name.
std::vector<std::string> parts_of(const std::string& bytes) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() < 3) {
    const std::size_t end = bytes.find(separator, start);
    if (end == std::string::npos) break;
    parts.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(bytes.substr(start));
  parts.resize(4);
  return parts;
}

Table::Row row_of(const RecordKind& kind, const ui::MemoryList& list, int row) {
  Table::Row taken{.id = list.GetItemData(row)};
  taken.cells.push_back({.text = std::to_string(taken.id)});
  const std::vector<std::string> parts = parts_of(std::string(list.GetItemText(row, 0).view()));
  for (const std::string& part : parts) taken.cells.push_back({.text = shown(CString(part))});
  if (kind.of_accounts) taken.cells.erase(taken.cells.begin() + 3);  // an account has no department
  for (std::size_t column = 0; column < kind.columns.size(); ++column) {
    taken.cells.push_back({.text = shown(list.GetItemText(row, static_cast<int>(column) + 1))});
  }
  return taken;
}

}  // namespace

std::string records_in_scope(const RecordKind& kind) {
  if (kind.of_accounts) {
    return kind.table + " T left join QD_sys_AccountMan A on A.ID=T.AccountID where 1=1" + own_clause("T.AccountID");
  }
  // A record whose client is gone belongs to no department.
  return kind.table +
         " T left join QD_client_Info C on C.HDID=T.HDID left join QD_sys_DepartMent D on D.ID=C.DepNameID where 1=1" +
         scope_clause("C.DepNameID");
}

void show_records(const RecordKind& kind, const RecordRequest& request, Page& page) {
  ui::MemoryList list{std::vector<CString>(most_columns + 1)};
  kind.fill(&list, query_of(kind, request).c_str());
  Table& table = page.table.emplace(Table{.columns = kind.all_columns()});
  for (int row = 0; row < list.GetItemCount(); ++row) table.rows.push_back(row_of(kind, list, row));
  const bool by_number = kind.of_accounts;
  std::ranges::sort(table.rows, [&](const Table::Row& left, const Table::Row& right) {
    const int order = by_number ? 0 : left.cells[1].text.compare(right.cells[1].text);
    return order != 0 ? order > 0 : left.id > right.id;
  });
  if (table.rows.size() <= static_cast<std::size_t>(request.limit)) return;
  table.rows.resize(static_cast<std::size_t>(request.limit));
  const Table::Row& last = table.rows.back();
  page.older = written({.time = by_number ? "" : last.cells[1].text, .id = static_cast<int>(last.id)});
}

}  // namespace consoledb::console
