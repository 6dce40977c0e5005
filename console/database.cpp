#include "console/database.h"

#include <algorithm>
#include <cstdlib>

#include "console/border.h"
#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "ui/memory/list.h"

namespace consoledb::console {

namespace {

/// How many numbers stand in one text: MySQL cuts a longer one off.
constexpr int packed = 90;

void append_numbers(std::vector<int>& numbers, const CString& text) {
  const char* at = text.GetString();
  while (*at != '\0') {
    char* end = nullptr;
    numbers.push_back(static_cast<int>(std::strtol(at, &end, 10)));
    at = *end == ',' ? end + 1 : end;
    if (end == at && *end != '\0') break;
  }
}

}  // namespace

int FoundRow::number(std::size_t column) const {
  return static_cast<int>(std::strtol(texts.at(column).GetString(), nullptr, 10));
}

std::vector<FoundRow> find_rows(const std::string& key, std::initializer_list<const char*> columns,
                                const std::string& from) {
  return find_rows(key, std::vector<std::string>(columns.begin(), columns.end()), from);
}

std::vector<FoundRow> find_rows(const std::string& key, const std::vector<std::string>& columns,
                                const std::string& from) {
  std::string sql = "select " + key;
  for (const std::string& column : columns) sql += "," + column;
  for (std::size_t column = columns.size(); column < most_columns; ++column) sql += ",''";
  sql += " from " + from;
  ui::MemoryList list{std::vector<CString>(most_columns)};
  set_list_hardinf(&list, sql.c_str());
  std::vector<FoundRow> rows;
  for (int row = list.GetItemCount() - 1; row >= 0; --row) {  // the module puts each row above the one before
    FoundRow& found = rows.emplace_back();
    found.key = static_cast<int>(list.GetItemData(row));
    for (std::size_t column = 0; column < columns.size(); ++column) {
      found.texts.push_back(list.GetItemText(row, static_cast<int>(column)));
    }
  }
  return rows;
}

std::vector<FoundRow> find_all_rows(const std::string& key, std::initializer_list<const char*> columns,
                                    const std::string& from) {
  std::vector<FoundRow> all;
  const std::string order = " order by " + key + " limit " + std::to_string(most_rows);
  std::string behind;
  for (bool more = true; more;) {
    std::string page = from;
    page += behind;
    page += order;
    const auto rows = find_rows(key, columns, page);
    all.insert(all.end(), rows.begin(), rows.end());
    more = rows.size() == most_rows;
    if (more) behind = " and " + key + ">" + std::to_string(all.back().key);
  }
  return all;
}

std::vector<int> find_numbers(const std::string& column, const std::string& from) {
  const std::string group =
      " group by n div " + std::to_string(packed) + " order by 1 limit " + std::to_string(most_rows);
  const std::string numbered = "(select " + column + " n from " + from + ") numbers";
  std::vector<int> numbers;
  std::string behind;
  while (true) {
    std::string page = numbered;
    page += behind;
    page += group;
    const auto rows = find_rows("min(n)", {"group_concat(distinct n order by n)"}, page);
    for (const FoundRow& row : rows) append_numbers(numbers, row.texts[0]);
    if (rows.size() < static_cast<std::size_t>(most_rows)) return numbers;
    behind = " where n>" + std::to_string(numbers.back());
  }
}

std::vector<int> find_numbers_in_order(const std::string& column, const std::string& from, const std::string& order,
                                       int skipped, int count) {
  const std::string numbered =
      "(select " + column + " n,row_number() over (order by " + order + ")-1 place from " + from + ") numbered";
  std::vector<int> numbers;
  while (count > 0) {
    const int wanted = std::min(count, packed * most_rows);
    const std::string first = std::to_string(skipped);
    std::string rest = numbered;
    rest += " where place>=" + first + " and place<" + std::to_string(skipped + wanted);
    rest += " group by (place-" + first + ") div " + std::to_string(packed) + " order by 1";
    const auto rows = find_rows("min(place)", {"group_concat(n order by place)"}, rest);
    const std::size_t before = numbers.size();
    for (const FoundRow& row : rows) append_numbers(numbers, row.texts[0]);
    if (numbers.size() - before < static_cast<std::size_t>(wanted)) break;
    skipped += wanted;
    count -= wanted;
  }
  return numbers;
}

std::string is_one_of(const std::string& column, const std::vector<int>& numbers) {
  // MariaDB makes a join of a list of 1,000 and more, and no longer goes by an index on the column.
  constexpr std::size_t longest_list = 500;
  if (numbers.empty()) return "1=0";
  std::string condition;
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    const bool begins_list = at % longest_list == 0;
    if (begins_list) condition += (at == 0 ? "" : ") or ") + column + " in (";
    condition += (begins_list ? "" : ",") + std::to_string(numbers[at]);
  }
  return "(" + condition + "))";
}

Table table_of(const std::vector<FoundRow>& rows, Columns columns) {
  Table table{.columns = std::move(columns)};
  for (const FoundRow& row : rows) {
    Table::Row& added = table.rows.emplace_back(Table::Row{.id = row.key});
    added.cells.push_back({.text = std::to_string(row.key)});
    for (const CString& text : row.texts) added.cells.push_back({.text = shown(text)});
  }
  return table;
}

int count_rows(const std::string& from, int limit) {
  const std::string counted = "(select 1 from " + from + " limit " + std::to_string(limit) + ") counted";
  return get_recordset_count(CString(counted));
}

void execute_text(const std::string& sql) { execute_clear_sql_j0(CString(sql)); }

}  // namespace consoledb::console
