#include "ui/win32/check_list.h"

namespace consoledb::ui {

int Win32CheckList::SetCheckbox(int row, int column, int state) {
  if (column == 0) return list_.SetCheck(row, state != 0);
  return list_.SetItemText(row, column, state != 0 ? checked_text : unchecked_text);
}

}  // namespace consoledb::ui
