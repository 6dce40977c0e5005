#include "console/record_query.h"

#include <algorithm>

#include "console/border.h"
#include "console/database.h"
#include "console/packed.h"
#include "console/scope.h"

namespace consoledb::console {
namespace {

/// A list's first column holds when, whose number, its department and its name.
constexpr std::size_t parts = 4;

std::string whose(const RecordKind& kind) {
  if (kind.of_accounts) return packed({"T.nTime", "T.AccountID", "''", "A.Name"});
  return packed({kind.time(), kind.owner(), "D.DepName", client_name(kind)});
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

Table::Row row_of(const RecordKind& kind, const ui::MemoryList& list, int row) {
  Table::Row taken{.id = list.GetItemData(row)};
  taken.cells.push_back({.text = std::to_string(taken.id)});
  for (const CString& part : unpacked(list.GetItemText(row, 0), parts)) taken.cells.push_back({.text = shown(part)});
  if (kind.of_accounts) taken.cells.erase(taken.cells.begin() + 3);  // an account has no department
  for (std::size_t column = 0; column < kind.columns.size(); ++column) {
    taken.cells.push_back({.text = shown(list.GetItemText(row, static_cast<int>(column) + 1))});
  }
  return taken;
}

/// The tables beside T that say whose a record is.
std::string owner_joins(const RecordKind& kind) {
  return kind.of_accounts ? " left join QD_sys_AccountMan A on A.ID=T.AccountID"
                          : " left join QD_client_Info C on C.HDID=" + kind.owner() +
                                " left join QD_sys_DepartMent D on "
                                "D.ID=C.DepNameID";
}

std::string index_name(const RecordKind& kind, RecordIndex index) {
  if (index == RecordIndex::by_owner) return kind.of_accounts ? "by_account" : "by_client";
  return index == RecordIndex::by_time && !kind.of_accounts ? "by_time" : "primary";
}

std::string quoted(const std::string& time) { return "'" + time + "'"; }

/// @param in_order whether the index has the records in the order of time
std::string in_span(const RecordKind& kind, const RecordSpan& span, bool in_order) {
  std::string clause;
  if (kind.of_accounts) {
    if (span.older_than) clause += " and T.ID<" + std::to_string(span.older_than->id);
    if (span.down_to) clause += " and T.ID>=" + std::to_string(span.down_to->id);
    return clause;
  }
  // In the order of time both parts of a key bound a range, so that a second with millions of records has pages too. By
  // several owners that would be a range more for each.
  const auto bound = [&](const RecordKey& key, const std::string& by_time, const std::string& by_id) {
    const std::string time = quoted(key.time);
    const std::string column = kind.time();
    const std::string id = "T.ID" + by_id + std::to_string(key.id);
    clause += in_order
                  ? " and (" + column + by_time + time + " or (" + column + "=" + time + " and " + id + "))"
                  : " and " + column + by_time + "=" + time + " and (" + column + by_time + time + " or " + id + ")";
  };
  if (span.older_than) bound(*span.older_than, "<", "<");
  if (span.down_to) bound(*span.down_to, ">", ">=");
  return clause;
}

}  // namespace

std::string RecordQuery::found_by(const RecordSpan& span, RecordIndex index, bool anybodys) const {
  std::string from = kind_.table + " T force index (" + index_name(kind_, index) + ") where 1=1";
  if (filter_.owners && !anybodys) from += " and " + is_one_of(kind_.owner(), *filter_.owners);
  if (!kind_.of_accounts && !filter_.first_time.empty())
    from += " and " + kind_.time() + ">=" + quoted(filter_.first_time);
  if (!kind_.of_accounts && !filter_.last_time.empty())
    from += " and " + kind_.time() + "<=" + quoted(filter_.last_time);
  if (filter_.first_id > 0) from += " and T.ID>=" + std::to_string(filter_.first_id);
  if (filter_.last_id < std::numeric_limits<int>::max()) from += " and T.ID<=" + std::to_string(filter_.last_id);
  const bool is_of_one = filter_.owners && !anybodys && filter_.owners->size() == 1;
  return from + in_span(kind_, span, index == RecordIndex::by_time || (index == RecordIndex::by_owner && is_of_one));
}

/// Those records of the numbers for which the further conditions hold.
std::string RecordQuery::chosen(const std::string& numbers) const {
  return "(select T.ID from " + numbers + ") K straight_join " + kind_.table + " T on T.ID=K.ID" + owner_joins(kind_) +
         " where 1=1" + filter_.further;
}

std::vector<Table::Row> RecordQuery::fill(const std::string& from, int limit) const {
  std::string columns = "T.ID," + whose(kind_) + " whose";
  int values = 0;
  for (const std::string& value : kind_.values) columns += "," + value + " v" + std::to_string(values++);
  if (!kind_.restricted_table.empty() && !kind_.of_accounts) columns += ",T.HDID";
  const std::string query =
      "select " + columns + " from " + from + " order by " + order() + " limit " + std::to_string(limit);

  ui::MemoryList list{std::vector<CString>(most_columns + 1)};
  kind_.fill(&list, open_to_restriction(kind_, query, values).c_str());
  std::vector<Table::Row> rows;
  rows.reserve(static_cast<std::size_t>(list.GetItemCount()));
  for (int row = 0; row < list.GetItemCount(); ++row) rows.push_back(row_of(kind_, list, row));
  std::ranges::sort(rows, [&](const Table::Row& left, const Table::Row& right) {
    const int by_time = kind_.of_accounts ? 0 : left.cells[1].text.compare(right.cells[1].text);
    return by_time != 0 ? by_time > 0 : left.id > right.id;
  });
  return rows;
}

std::vector<Table::Row> RecordQuery::read(const RecordSpan& span, RecordIndex index, int limit,
                                          std::optional<int> passed) const {
  // Without a limit the server would read the records in an order of its own.
  const int numbers = passed.value_or(filter_.further.empty() ? limit : std::numeric_limits<int>::max());
  return fill(chosen(found_by(span, index) + " order by " + order() + " limit " + std::to_string(numbers)), limit);
}

std::vector<Table::Row> RecordQuery::read(const std::vector<int>& ids) const {
  std::vector<Table::Row> rows = fill(chosen(kind_.table + " T where " + is_one_of("T.ID", ids)), most_rows);
  std::vector<Table::Row> in_order;
  for (const int id : ids) {
    const auto found = std::ranges::find(rows, id, &Table::Row::id);
    if (found != rows.end()) in_order.push_back(std::move(*found));  // or it has gone meanwhile
  }
  return in_order;
}

int RecordQuery::count(const RecordSpan& span, RecordIndex index, int limit) const {
  return count_rows(found_by(span, index), limit);
}

int RecordQuery::count_found(RecordIndex index, int limit) const {
  const std::string newest = index == RecordIndex::by_time ? " order by " + order() : "";
  return count_rows(chosen(found_by({}, index) + newest + " limit " + std::to_string(limit)), limit);
}

std::vector<int> RecordQuery::sorted(RecordIndex index, const Column& column, bool descending, int skipped,
                                     int count) const {
  const std::string direction = descending ? " desc" : " asc";
  const std::string value = (column.order.empty() ? column.sql : column.order) + direction;
  const std::string as_address =
      column.kind == ColumnKind::address ? "inet_aton(" + column.sql + ")" + direction + "," : "";
  return find_numbers_in_order("T.ID", chosen(found_by({}, index) + " limit " + std::to_string(most_sorted)),
                               as_address + value + ",T.ID desc", skipped, count);
}

int RecordQuery::count_anybodys(int limit) const { return count_rows(found_by({}, RecordIndex::by_time, true), limit); }

std::optional<RecordKey> RecordQuery::key_behind(const RecordSpan& span, int rows) const {
  const auto found = find_rows("T.ID", {kind_.time()},
                               found_by(span, RecordIndex::by_time, true) + " order by " + order() + " limit " +
                                   std::to_string(rows - 1) + ",1");
  if (found.empty()) return std::nullopt;
  return RecordKey{.time = kind_.of_accounts ? "" : shown(found[0].texts[0]), .id = found[0].key};
}

std::optional<RecordKey> RecordQuery::oldest() const {
  const std::string order = kind_.of_accounts ? "T.ID" : kind_.time() + ",T.ID";
  const auto found =
      find_rows("T.ID", {kind_.time()}, found_by({}, RecordIndex::by_time, true) + " order by " + order + " limit 1");
  if (found.empty()) return std::nullopt;
  return RecordKey{.time = kind_.of_accounts ? "" : shown(found[0].texts[0]), .id = found[0].key};
}

int RecordQuery::largest_id() const {
  const auto found = find_rows("ID", std::vector<std::string>{}, kind_.table + " order by ID desc limit 1");
  return found.empty() ? 0 : found[0].key;
}

RecordKey RecordQuery::key_of(const Table::Row& row) const {
  return {.time = kind_.of_accounts ? "" : row.cells[1].text, .id = static_cast<int>(row.id)};
}

std::string records_in_scope(const RecordKind& kind) {
  // A record whose client is gone belongs to no department.
  return kind.table + " T" + owner_joins(kind) + " where 1=1" +
         (kind.of_accounts ? own_clause("T.AccountID") : scope_clause("C.DepNameID"));
}

}  // namespace consoledb::console
