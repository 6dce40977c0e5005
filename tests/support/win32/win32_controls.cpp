#include "tests/support/win32/win32_controls.h"

#include <commctrl.h>

#include <stdexcept>

namespace consoledb::test {

ControlWindow::ControlWindow() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
  InitCommonControlsEx(&classes);
  parent_ = CreateWindowA("STATIC", "controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                          nullptr, nullptr);
}

HWND ControlWindow::add(const char* control_class, DWORD style) {
  const HWND window = CreateWindowA(control_class, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 300, parent_, nullptr,
                                    nullptr, nullptr);
  if (window == nullptr) throw std::runtime_error(std::string("no window of class ") + control_class);
  return window;
}

HWND ControlWindow::add_list() {
  const HWND window = add(WC_LISTVIEWA, LVS_REPORT);
  SendMessageA(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  int column = 0;
  for (const char* heading : {"编号", "名称", "时间"}) {
    LVCOLUMNA insert{};
    insert.mask = LVCF_TEXT | LVCF_WIDTH;
    insert.cx = 100;
    insert.pszText = const_cast<char*>(heading);
    SendMessageA(window, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column++), reinterpret_cast<LPARAM>(&insert));
  }
  return window;
}

Win32Controls::Win32Controls()
    : tree_window(window_.add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)),
      list_window(window_.add_list()),
      check_window(window_.add_list()),
      combo_window(window_.add("COMBOBOX", CBS_DROPDOWNLIST)),
      button_window(window_.add("BUTTON", BS_AUTOCHECKBOX)),
      address_window(window_.add(WC_IPADDRESSA, 0)),
      tree(tree_window),
      list(list_window),
      check_list(check_window),
      combo(combo_window),
      button(button_window),
      address(address_window) {
  // The tree view makes its check boxes only when it gets the style after it was made.
  SetWindowLongA(tree_window, GWL_STYLE, GetWindowLongA(tree_window, GWL_STYLE) | TVS_CHECKBOXES);
}

Win32Controls::TreeItem Win32Controls::read(HTREEITEM item) const {
  char text[65537] = "";
  TVITEMA read{};
  read.hItem = item;
  read.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  read.stateMask = TVIS_EXPANDED;
  read.pszText = text;
  read.cchTextMax = sizeof text;
  SendMessageA(tree_window, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
  return {text, read.iImage, read.iSelectedImage, (read.state & TVIS_EXPANDED) != 0};
}

void Win32Controls::select_row(int row) const {
  LVITEMA change{};
  change.state = change.stateMask = LVIS_SELECTED;
  SendMessageA(list_window, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&change));
}

int Win32Controls::check_state(int row, int column) const {
  if (column == 0) return ui::Win32List(check_window).GetCheck(row) ? 1 : 0;
  const CString text = check_text(row, column);
  if (text == ui::Win32CheckList::checked_text) return 1;
  return text == ui::Win32CheckList::unchecked_text ? 0 : -1;
}

int Win32Controls::check_data(int row) const { return static_cast<int>(ui::Win32List(check_window).GetItemData(row)); }

int Win32Controls::combo_count() const { return static_cast<int>(SendMessageA(combo_window, CB_GETCOUNT, 0, 0)); }

CString Win32Controls::combo_text(int index) const {
  char text[1024] = "";
  SendMessageA(combo_window, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

std::uint32_t Win32Controls::shown_address() const {
  DWORD shown = 0;
  SendMessageA(address_window, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

}  // namespace consoledb::test
