#pragma once

/// @file
/// What a view shows, as data for whatever draws it: texts in UTF-8 in which nothing acts on a terminal or a page.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/text.h"
#include "ui/memory/check_list.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::console {

/// What the cells of a column are; it decides how they are sorted and which conditions they take.
enum class ColumnKind { text, number, time, day, time_of_day, address };

struct Column {
  std::string name;  ///< a key: letters, digits and "_"
  Text title;
  ColumnKind kind = ColumnKind::text;
  std::string sql{};          ///< the value in the view's query; without it there are no conditions on the column
  std::vector<Text> words{};  ///< what the module writes in its cells (in Chinese), where these are a few words
  std::string order{};        ///< the value by which a view with pages sorts, where it is not the one above
};
using Columns = std::vector<Column>;

/// One labelled value.
struct Field {
  std::string name;  ///< a key, as a column's
  Text title;
  std::variant<std::string, int, bool, Text> value;
};
using Fields = std::vector<Field>;

/// A list, or a check list: there cells carry check marks.
struct Table {
  struct Cell {
    std::string text;
    std::optional<bool> checked{};
  };
  struct Row {
    std::intptr_t id = 0;
    std::vector<Cell> cells{};
    std::optional<bool> checked{};
  };
  Columns columns;
  std::vector<Row> rows{};
};

/// What an item's image says.
struct Image {
  int image;
  std::string name;
  Text title;
  std::string mark{};  ///< for a terminal
};

/// A tree in display order.
struct Tree {
  struct Item {
    std::size_t depth = 0;
    std::intptr_t id = 0;
    std::string text;
    int image = 0;
    std::optional<bool> checked{};
  };
  std::vector<Image> images;
  std::vector<Item> items{};
};

/// How many rows a filter holds, counted up to a limit.
struct Count {
  int rows = 0;
  bool or_more = false;
};

/// A form's fields, then perhaps a tree, a table or a text.
struct Page {
  Fields fields{};
  std::optional<Tree> tree{};
  std::optional<Table> table{};
  std::optional<std::string> text{};
  std::vector<Text> notes{};     ///< what is to be said beside
  std::string older{};           ///< the position behind which further records stand; empty where there are none
  std::optional<Count> count{};  ///< of the whole filter, where it was asked for
};

/// Takes a filled list: its cells under the columns behind the first, which shows the rows' data.
/// @param checks whether its rows have check boxes.
Table table_of(const ui::MemoryList& list, Columns columns, bool checks = false);
/// Takes a filled check list.
Table table_of(const ui::MemoryCheckList& list, Columns columns);
/// Takes a filled tree. @param checks whether its items have check boxes.
Tree tree_of(const ui::MemoryTree& tree, std::vector<Image> images, bool checks = false);

/// Sorts by a column, by what its cells are. @throws Failure where there is no such column
void sort(Table& table, const std::string& column, bool descending);

/// The list of a table that the module's exports work on. Its headings are in the given language.
ui::MemoryList list_of(const Table& table, Language language);

/// What a cell says in a language: the module's own words are translated.
std::string cell_text(const Column& column, const Table::Cell& cell, Language language);

/// The same where there are texts alone: a check box is a yes or a no.
std::string plain_text(const Column& column, const Table::Cell& cell, Language language);

/// The column of a name. @throws Failure that tells the names
const Column& column_of(const Columns& columns, const std::string& name);

}  // namespace consoledb::console
