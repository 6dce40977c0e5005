#include "audit/record_list.h"

#include <vector>

#include "platform/last_error.h"
#include "fill/list_row.h"
#include "fill/redraw_pause.h"

namespace consoledb::audit {

const char* as_it_is(const Row& row, unsigned column, CString& /*space*/) { return row.text(column); }

void fill(CListCtrl* list, int max, const char* sql, const RecordList& kind) noexcept {
  try {
    const RedrawPause pause(required(list));
    if (kind.is_emptied_first) list->DeleteAllItems();
    const CString restriction = kind.restriction != nullptr ? consoledb::restriction(*kind.restriction) : CString();
    // A row is inserted when all of it was read, so that one that cannot be read leaves nothing behind.
    std::vector<CString> spaces(kind.cells.size());
    std::vector<const char*> texts(kind.cells.size());
    read_records(sql, restriction, max, kind.log, [&](const Row& row) {
      std::size_t column = 0;
      for (const Cell& cell : kind.cells) {
        texts[column] = cell.text(row, cell.column, spaces[column]);
        ++column;
      }
      insert_row_at_top(*list, texts, row.integer(0));
    });
  } catch (...) {
    kind.log.exception_caught(platform::last_error());
  }
}

CString time_of_day(int minutes) {
  CString text;
  text.Format("%d点%d分", minutes / 60, minutes % 60);
  return text;
}

}  // namespace consoledb::audit
