#include "console/database.h"

#include <cstdlib>

#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "ui/memory/list.h"

namespace consoledb::console {

int FoundRow::number(std::size_t column) const {
  return static_cast<int>(std::strtol(texts.at(column).GetString(), nullptr, 10));
}

std::vector<FoundRow> find_rows(const std::string& key, std::initializer_list<const char*> columns,
                                const std::string& from) {
  std::string sql = "select " + key;
  for (const char* column : columns) sql += std::string(",") + column;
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

int count_rows(const std::string& from, int limit) {
  const std::string counted = "(select 1 from " + from + " limit " + std::to_string(limit) + ") counted";
  return get_recordset_count(CString(counted));
}

}  // namespace consoledb::console
