#pragma once

/// @file
/// Rows of a result as rows of a report list.

#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "fill/control.h"
#include "query/query.h"

namespace consoledb {

/// A cell's text for a column of the query; `space` is where it stands if it is not the row's own.
using CellText = const char* (*)(const Row& row, unsigned column, CString& space);

const char* as_it_is(const Row& row, unsigned column, CString& space);

/// A cell: which column of the query it shows, and how.
struct Cell {
  unsigned column;
  CellText text = as_it_is;
};

/// Where rows are inserted: each at the top, so that the list shows them in reverse order, or from the top on in
/// theirs.
enum class Place { top, in_order };

/// How the rows of a query stand in a list.
struct ListLayout {
  std::span<const Cell> cells;       ///< from the first column of the list on
  std::optional<unsigned> data = 0;  ///< the column whose number is the row's data; none where the rows have no data
  Place place = Place::top;
};

/// Inserts a row before `before`, with its texts from the first column on. @return where it stands.
/// @throws std::runtime_error where the control refuses it.
int insert_row(CListCtrl& list, int before, std::span<const char* const> texts);
/// Inserts a row with data at the top.
int insert_row_at_top(CListCtrl& list, std::initializer_list<const char*> texts, std::intptr_t data);

/// Inserts rows of results into one list.
class ListRows {
 public:
  /// @param layout its cells must outlive this
  ListRows(CListCtrl& list, const ListLayout& layout);
  /// Inserts a row when all of it was read, so that one that cannot be read leaves nothing behind. @return where it
  /// stands. @throws UnreadableResult, std::runtime_error where the control refuses it
  int insert(const Row& row);

 private:
  CListCtrl& list_;
  ListLayout layout_;
  int inserted_ = 0;
  std::vector<CString> spaces_;
  std::vector<const char*> texts_;
};

/// Inserts all rows of a statement. @return their number, 0 on failure; those that were read then stay.
/// @throws as ListRows::insert
template <class... Values>
int insert_rows(CListCtrl& list, const ListLayout& layout, FailureLog log, SqlTemplateFor<Values...> sql,
                const Values&... values) {
  ListRows inserted(list, layout);
  int count = 0;
  Rows rows = query(main_db(), log, sql, values...);
  for (const Row& row : rows) {
    inserted.insert(row);
    ++count;
  }
  return rows.ok() ? count : 0;
}

/// Hands the selected rows to `remove`, the first one each time, for as long as one goes: a control that keeps its row
/// would have it deleted again and again.
/// @param most how many at most, since a control may select further rows while some go
template <class Remove>
void remove_selected_rows(CListCtrl& list, Remove&& remove, int most = std::numeric_limits<int>::max()) {
  for (int row = list.GetNextSelectedItem(-1); row >= 0 && most-- > 0; row = list.GetNextSelectedItem(-1)) {
    const int rows_before = list.GetItemCount();
    remove(row);
    if (list.GetItemCount() >= rows_before) break;
  }
}

}  // namespace consoledb
