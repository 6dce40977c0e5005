#pragma once

#include <optional>
#include <stdexcept>

#include "consoledb/controls.h"
#include "platform/last_error.h"
#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {

/// Appends the rows ID,text of a statement to a combo box, each with its ID as data, and selects the entry whose ID is
/// `wanted`, where one is. What the combo box holds already stays. Failures and exceptions are logged under the stem.
template <class... Values>
void fill_combo(CComboBox* combo, std::optional<int> wanted, FailureLog log, SqlTemplateFor<Values...> sql,
                const Values&... values) noexcept {
  try {
    const RedrawPause pause(required(combo));
    Rows rows = query(main_db(), log, sql, values...);
    for (const Row& row : rows) {
      const int id = row.integer(0);
      const int index = combo->AddString(row.text(1));
      if (index < 0) throw std::runtime_error("the combo box refuses an entry");
      combo->SetItemData(index, id);
      if (id == wanted) combo->SetCurSel(index);
    }
  } catch (...) {
    log.exception_caught(platform::last_error());
  }
}

}  // namespace consoledb
