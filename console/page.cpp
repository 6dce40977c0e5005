#include "console/page.h"

#include <algorithm>

#include "console/border.h"
#include "consoledb/lists.h"
#include "consoledb/tree_walk.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The numbers in a text, each with leading zeros, so that they compare as texts do.
std::string padded_numbers(const std::string& text) {
  std::string padded;
  std::string digits;
  for (const char c : text + ' ') {
    if (c >= '0' && c <= '9') {
      digits += c;
      continue;
    }
    constexpr std::size_t widest = 10;
    if (!digits.empty()) padded += std::string(widest - std::min(widest, digits.size()), '0') + digits;
    digits.clear();
    padded += c;
  }
  return padded;
}

/// A cell as ListCompareProc compares it, and how.
std::string key_of(const Table::Cell& cell, ColumnKind kind) {
  if (cell.checked) return *cell.checked ? "1" : "0";
  const std::string& text = cell.text;
  const bool by_parts = kind == ColumnKind::time || kind == ColumnKind::day || kind == ColumnKind::address;
  return by_parts ? padded_numbers(text) : text;
}

int sort_type(ColumnKind kind) {
  if (kind == ColumnKind::number) return list_sort::as_integers;
  return kind == ColumnKind::time_of_day ? list_sort::as_times_of_day : list_sort::as_texts;
}

/// What the first column shows, a row's data.
Table::Cell number_cell(std::intptr_t data) { return {.text = std::to_string(data)}; }

}  // namespace

Table table_of(const ui::MemoryList& list, Columns columns, bool checks) {
  Table table{.columns = std::move(columns)};
  for (int row = 0; row < list.GetItemCount(); ++row) {
    Table::Row& added = table.rows.emplace_back();
    added.id = list.GetItemData(row);
    if (checks) added.checked = list.GetCheck(row);
    added.cells.push_back(number_cell(added.id));
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
      added.cells.push_back({.text = shown(list.GetItemText(row, static_cast<int>(column) - 1))});
    }
  }
  return table;
}

Table table_of(const ui::MemoryCheckList& list, Columns columns) {
  Table table{.columns = std::move(columns)};
  for (int row = 0; row < list.GetItemCount(); ++row) {
    Table::Row& added = table.rows.emplace_back();
    added.id = list.GetItemData(row);
    added.cells.push_back(number_cell(added.id));
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
      const int at = static_cast<int>(column) - 1;
      Table::Cell& cell = added.cells.emplace_back(Table::Cell{.text = shown(list.GetItemText(row, at))});
      if (const int check = list.GetCheckbox(row, at); check >= 0) cell.checked = check != 0;
    }
  }
  return table;
}

Tree tree_of(const ui::MemoryTree& tree, std::vector<Image> images, bool checks) {
  Tree taken{.images = std::move(images)};
  walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, std::span<const HTREEITEM> above) {
    Tree::Item& added = taken.items.emplace_back(Tree::Item{.depth = above.size(),
                                                            .id = tree.GetItemData(item),
                                                            .text = shown(tree.GetItemText(item)),
                                                            .image = tree.GetItemImage(item)});
    if (checks) added.checked = tree.GetCheck(item);
    return false;
  });
  return taken;
}

const Column& column_of(const Columns& columns, const std::string& name) {
  const auto found = std::ranges::find(columns, name, &Column::name);
  if (found != columns.end()) return *found;
  Text known;
  for (const Column& column : columns) {
    known.zh += "\n  " + column.name + "  " + column.title.zh;
    known.en += "\n  " + column.name + "  " + column.title.en;
  }
  wrong(Text{"没有列“{}”；有：{}", "there is no column \"{}\"; there are:{}"}.with(printable(name)).with(known));
}

void sort(Table& table, const std::string& column, bool descending) {
  const Column& by = column_of(table.columns, column);
  const auto at = static_cast<std::size_t>(&by - table.columns.data());
  ui::MemoryList keys({""});  // its rows' data are places in the table
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::string key = key_of(table.rows[row].cells[at], by.kind);
    keys.InsertItem(static_cast<int>(row), ui::to_gbk(key).GetString());
    keys.SetItemData(static_cast<int>(row), static_cast<std::intptr_t>(row));
  }
  SetListSortRule(0, sort_type(by.kind), descending ? 1 : 0);
  keys.SortItems(ListCompareProc, reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&keys)));
  std::vector<Table::Row> sorted;
  sorted.reserve(table.rows.size());
  for (int row = 0; row < keys.GetItemCount(); ++row) {
    sorted.push_back(std::move(table.rows[static_cast<std::size_t>(keys.GetItemData(row))]));
  }
  table.rows = std::move(sorted);
}

std::string cell_text(const Column& column, const Table::Cell& cell, Language language) {
  std::string text = cell.text;
  if (language == Language::chinese) return text;
  for (const Text& word : column.words) {
    for (std::size_t at = text.find(word.zh); at != std::string::npos; at = text.find(word.zh, at + word.en.size())) {
      text.replace(at, word.zh.size(), word.en);
    }
  }
  return text;
}

std::string plain_text(const Column& column, const Table::Cell& cell, Language language) {
  if (!cell.checked) return cell_text(column, cell, language);
  return (*cell.checked ? Text{"是", "yes"} : Text{"否", "no"}).in(language);
}

ui::MemoryList list_of(const Table& table, Language language) {
  std::vector<CString> headings;
  for (const Column& column : table.columns) headings.push_back(ui::to_gbk(column.title.in(language)));
  ui::MemoryList list(std::move(headings));
  int row = 0;
  for (const Table::Row& from : table.rows) {
    list.InsertItem(row, "");
    for (std::size_t column = 0; column < from.cells.size(); ++column) {
      const std::string text = plain_text(table.columns[column], from.cells[column], language);
      list.SetItemText(row, static_cast<int>(column), ui::to_gbk(text).GetString());
    }
    list.SetItemData(row++, from.id);
  }
  return list;
}

}  // namespace consoledb::console
