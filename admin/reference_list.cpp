#include "admin/reference_list.h"

namespace consoledb::admin {

void fill_reference_list(CListCtrl& list, FailureLog log, SqlTemplate<> sql) {
  constexpr int reserved_row = 1;
  static constexpr Cell cells[] = {{1}, {2}};
  ListRows inserted(list, {.cells = cells});
  Rows rows = query(main_db(), log, sql);
  for (const Row& row : rows) {
    if (row.integer(0) != reserved_row) inserted.insert(row);
  }
}

Usage usage(int id, FailureLog log, SqlTemplate<int> by_client, SqlTemplate<int> by_registration) {
  if (has_row(main_db(), log, by_client, id)) return used_by_client;
  return has_row(main_db(), log, by_registration, id) ? used_by_registration : unused;
}

}  // namespace consoledb::admin
