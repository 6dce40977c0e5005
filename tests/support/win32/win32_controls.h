#pragma once

#include <windows.h>

#include <commctrl.h>

#include "ui/win32/check_list.h"
#include "ui/win32/combo.h"
#include "ui/win32/fields.h"
#include "ui/win32/list.h"
#include "ui/win32/tree.h"

namespace consoledb::test {

struct ReadableTree : ui::Win32Tree {
  explicit ReadableTree(HWND window) : ui::Win32Tree(window), window(window) {
    // It makes its check boxes only when it gets the style after it was made.
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | TVS_CHECKBOXES);
  }
  [[nodiscard]] TVITEMA read(HTREEITEM item) const {
    static char text[256];
    TVITEMA read{};
    read.hItem = item;
    read.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    read.stateMask = TVIS_EXPANDED;
    read.pszText = text;
    read.cchTextMax = sizeof text;
    SendMessageA(window, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
    return read;
  }
  [[nodiscard]] CString GetItemText(HTREEITEM item) const { return read(item).pszText; }
  [[nodiscard]] int GetItemImage(HTREEITEM item) const { return read(item).iImage; }
  [[nodiscard]] int GetSelectedItemImage(HTREEITEM item) const { return read(item).iSelectedImage; }
  [[nodiscard]] bool IsExpanded(HTREEITEM item) const { return (read(item).state & TVIS_EXPANDED) != 0; }
  HWND window;
};

struct ReadableList : ui::Win32List {
  explicit ReadableList(HWND window) : ui::Win32List(window), window(window) {
    SendMessageA(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    for (int column = 0; const char* heading : {"编号", "名称", "时间"}) {
      LVCOLUMNA insert{};
      insert.mask = LVCF_TEXT | LVCF_WIDTH;
      insert.cx = 100;
      insert.pszText = const_cast<char*>(heading);
      SendMessageA(window, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column++), reinterpret_cast<LPARAM>(&insert));
    }
  }
  void SelectItem(int row, bool selected) const {
    LVITEMA change{};
    change.stateMask = LVIS_SELECTED;
    change.state = selected ? LVIS_SELECTED : 0;
    SendMessageA(window, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&change));
  }
  HWND window;
};

struct ReadableCheckList : ui::Win32CheckList {
  explicit ReadableCheckList(HWND window) : ui::Win32CheckList(window), list(window) {}
  [[nodiscard]] int GetItemCount() const { return list.GetItemCount(); }
  [[nodiscard]] CString GetItemText(int row, int column) const { return list.GetItemText(row, column); }
  [[nodiscard]] int GetItemData(int row) const { return static_cast<int>(list.GetItemData(row)); }
  [[nodiscard]] int GetCheckbox(int row, int column) const {
    const CString text = GetItemText(row, column);
    if (column == 0 ? list.GetCheck(row) : text == checked_text) return 1;
    return column == 0 || text == unchecked_text ? 0 : -1;
  }
  ReadableList list;
};

struct ReadableCombo : ui::Win32Combo {
  explicit ReadableCombo(HWND window) : ui::Win32Combo(window), window(window) {}
  [[nodiscard]] int GetCount() const { return static_cast<int>(SendMessageA(window, CB_GETCOUNT, 0, 0)); }
  [[nodiscard]] CString GetLBText(int index) const {
    char text[256] = "";
    SendMessageA(window, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
  }
  HWND window;
};

struct ReadableIPAddress : ui::Win32IPAddress {
  explicit ReadableIPAddress(HWND window) : ui::Win32IPAddress(window), window(window) {}
  [[nodiscard]] std::uint32_t GetAddress() const {
    DWORD shown = 0;
    SendMessageA(window, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&shown));
    return shown;
  }
  HWND window;
};

/// The platform's controls; what cannot be read through the sinks is read by the names of the memory controls' members.
class Win32Controls {
  HWND parent_ = CreateWindowA("STATIC", "controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                               nullptr, nullptr);
  [[nodiscard]] HWND add(const char* control_class, DWORD style) const {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateWindowA(control_class, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 300, parent_, nullptr, nullptr,
                         nullptr);
  }

 public:
  Win32Controls() = default;
  ~Win32Controls() { DestroyWindow(parent_); }
  Win32Controls(const Win32Controls&) = delete;
  Win32Controls& operator=(const Win32Controls&) = delete;

  ReadableTree tree{add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)};
  ReadableList list{add(WC_LISTVIEWA, LVS_REPORT)};
  ReadableCheckList check_list{add(WC_LISTVIEWA, LVS_REPORT)};
  ReadableCombo combo{add("COMBOBOX", CBS_DROPDOWNLIST)};
  ui::Win32Button button{add("BUTTON", BS_AUTOCHECKBOX)};
  ReadableIPAddress address{add(WC_IPADDRESSA, 0)};
};

}  // namespace consoledb::test
