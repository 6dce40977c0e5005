#include "ui/win32/combo.h"

namespace consoledb::ui {

void Win32Combo::ResetContent() { window_.change(CB_RESETCONTENT); }
int Win32Combo::AddString(const char* text) { return static_cast<int>(window_.change(CB_ADDSTRING, 0, text)); }

bool Win32Combo::SetItemData(int index, std::intptr_t data) {
  return window_.send(CB_SETITEMDATA, static_cast<WPARAM>(index), LPARAM{data}) != CB_ERR;
}

std::intptr_t Win32Combo::GetItemData(int index) const {
  return window_.send(CB_GETITEMDATA, static_cast<WPARAM>(index));
}

int Win32Combo::SetCurSel(int index) {
  return static_cast<int>(window_.change(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int Win32Combo::GetCurSel() const { return static_cast<int>(window_.send(CB_GETCURSEL)); }

}  // namespace consoledb::ui
