#pragma once

#include <optional>
#include <stdexcept>

#include "fill/control.h"
#include "query/query.h"

namespace consoledb {

/// Which columns of a query a combo box shows and holds.
struct ComboLayout {
  unsigned text = 1;
  unsigned data = 0;
};

/// Appends the rows of a statement to a combo box, and selects the entry whose data is `wanted`, where one is. What the
/// combo box holds already stays. Failures and exceptions are logged under the stem.
template <class... Values>
void fill_combo(CComboBox* combo, std::optional<int> wanted, const ComboLayout& layout, FailureLog log,
                SqlTemplateFor<Values...> sql, const Values&... values) noexcept {
  fill_control(combo, log, [&](CComboBox& control) {
    Rows rows = query(main_db(), log, sql, values...);
    for (const Row& row : rows) {
      const int data = row.integer(layout.data);
      const int index = control.AddString(row.text(layout.text));
      if (index < 0) throw std::runtime_error("the combo box refuses an entry");
      control.SetItemData(index, data);
      if (data == wanted) control.SetCurSel(index);
    }
  });
}

/// The usual layout: the rows ID,text.
template <class... Values>
void fill_combo(CComboBox* combo, std::optional<int> wanted, FailureLog log, SqlTemplateFor<Values...> sql,
                const Values&... values) noexcept {
  fill_combo<Values...>(combo, wanted, ComboLayout(), log, sql, values...);
}

}  // namespace consoledb
