#include "audit/record_list.h"

namespace consoledb::audit {

void fill(CListCtrl* list, int max, const char* sql, const RecordList& kind) noexcept {
  fill_control(list, kind.log, [&](CListCtrl& control) {
    if (kind.is_emptied_first) control.DeleteAllItems();
    const CString clause = kind.restriction != nullptr ? restriction(*kind.restriction) : CString();
    ListRows inserted(control, {.cells = std::span(kind.cells.begin(), kind.cells.size())});
    read_records(sql, clause, max, kind.log, [&](const Row& row) { inserted.insert(row); });
  });
}

CString time_of_day(int minutes) {
  CString text;
  text.Format("%d点%d分", minutes / 60, minutes % 60);
  return text;
}

}  // namespace consoledb::audit
