#include "ui/win32/check_list.h"

namespace consoledb::ui {

std::string_view Win32CheckList::mark_of(std::string_view shown) {
  for (const std::string_view mark : {checked_mark, unchecked_mark}) {
    if (shown.starts_with(mark)) return mark;
  }
  return {};
}

int Win32CheckList::SetItemText(int row, int column, const char* text) {
  if (column == 0) return list_.SetItemText(row, column, text);
  const CString shown = list_.GetItemText(row, column);
  CString marked{std::string(mark_of(shown.view()))};
  marked += text;
  return list_.SetItemText(row, column, marked.GetString());
}

int Win32CheckList::SetCheckbox(int row, int column, int state) {
  if (column == 0) return list_.SetCheck(row, state != 0);
  const CString shown = list_.GetItemText(row, column);
  CString marked = state != 0 ? checked_mark : unchecked_mark;
  marked += shown.view().substr(mark_of(shown.view()).size());
  return list_.SetItemText(row, column, marked.GetString());
}

}  // namespace consoledb::ui
