#include "fill/checked_rows.h"

#include <utility>

#include "fill/list.h"

namespace consoledb {
namespace {

constexpr std::size_t many = 256;

}  // namespace

CheckedRows::Row& CheckedRows::add(Row row) {
  if (rows_.size() == many) insert();
  return rows_.emplace_back(std::move(row));
}

void CheckedRows::insert() {
  const std::vector<Row> rows = std::exchange(rows_, {});
  std::vector<int> data;
  data.reserve(rows.size());
  for (const Row& row : rows) data.push_back(row.data);
  const std::vector<bool> checked = marks_ ? marks_(data) : std::vector<bool>(rows.size());
  std::vector<const char*> texts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    texts.clear();
    for (const CString& text : rows[i].texts) texts.push_back(text.GetString());
    const int at = insert_row(list_, 0, texts);
    list_.SetItemData(at, rows[i].data);
    if (checked[i]) list_.SetCheck(at, true);
  }
}

}  // namespace consoledb
