#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "ui/win32/check_list.h"
#include "ui/win32/combo.h"
#include "ui/win32/fields.h"
#include "ui/win32/list.h"
#include "ui/win32/tree.h"

namespace consoledb::test {

/// A control over a window of the platform's. What cannot be read through the sinks is read from the window, by the
/// names of the memory controls' members.
template <class Control>
struct Readable : Control {
  explicit Readable(HWND handle) : Control(handle), window(handle) {}
  ui::Window window;
};

struct Win32Tree : Readable<ui::Win32Tree> {
  using Readable::Readable;
  [[nodiscard]] TVITEMA read(HTREEITEM item) const {
    static char text[256];
    TVITEMA read{};
    read.hItem = item;
    read.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    read.stateMask = TVIS_EXPANDED;
    read.pszText = text;
    read.cchTextMax = sizeof text;
    window.send(TVM_GETITEMA, 0, &read);
    return read;
  }
  [[nodiscard]] CString GetItemText(HTREEITEM item) const { return read(item).pszText; }
  [[nodiscard]] int GetItemImage(HTREEITEM item) const { return read(item).iImage; }
  [[nodiscard]] int GetSelectedItemImage(HTREEITEM item) const { return read(item).iSelectedImage; }
  [[nodiscard]] bool IsExpanded(HTREEITEM item) const { return (read(item).state & TVIS_EXPANDED) != 0; }
};

struct Win32List : Readable<ui::Win32List> {
  explicit Win32List(HWND handle) : Readable(handle) {
    window.send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LPARAM{LVS_EX_CHECKBOXES});
    for (WPARAM column = 0; const char* heading : {"编号", "名称", "时间"}) {
      LVCOLUMNA insert{};
      insert.mask = LVCF_TEXT | LVCF_WIDTH;
      insert.cx = 100;
      insert.pszText = const_cast<char*>(heading);
      window.send(LVM_INSERTCOLUMNA, column++, &insert);
    }
  }
  void SelectItem(int row, bool selected) const {
    LVITEMA change{};
    change.stateMask = LVIS_SELECTED;
    change.state = selected ? LVIS_SELECTED : 0;
    window.send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), &change);
  }
};

struct Win32CheckList : ui::Win32CheckList {
  explicit Win32CheckList(HWND handle) : ui::Win32CheckList(handle), list(handle) {}
  [[nodiscard]] int GetItemCount() const { return list.GetItemCount(); }
  [[nodiscard]] CString GetItemText(int row, int column) const {
    const CString shown = list.GetItemText(row, column);
    return shown.GetString() + (column > 0 ? mark_of(shown.view()).size() : 0);
  }
  [[nodiscard]] int GetItemData(int row) const { return static_cast<int>(list.GetItemData(row)); }
  [[nodiscard]] int GetCheckbox(int row, int column) const {
    if (column == 0) return list.GetCheck(row) ? 1 : 0;
    const CString shown = list.GetItemText(row, column);
    const std::string_view mark = mark_of(shown.view());
    return mark.empty() ? -1 : mark == checked_mark ? 1 : 0;
  }
  Win32List list;
};

struct Win32Combo : Readable<ui::Win32Combo> {
  using Readable::Readable;
  [[nodiscard]] int GetCount() const { return static_cast<int>(window.send(CB_GETCOUNT)); }
  [[nodiscard]] CString GetLBText(int index) const {
    char text[256] = "";
    window.send(CB_GETLBTEXT, static_cast<WPARAM>(index), text);
    return text;
  }
};

struct Win32DateTime : Readable<ui::Win32DateTime> {
  using Readable::Readable;
  void SetTime(std::optional<CDate> day) const {
    SYSTEMTIME time{};
    if (day) {
      time.wYear = static_cast<WORD>(day->year);
      time.wMonth = static_cast<WORD>(day->month);
      time.wDay = static_cast<WORD>(day->day);
    }
    window.send(DTM_SETSYSTEMTIME, day ? GDT_VALID : GDT_NONE, &time);
  }
};

struct Win32IPAddress : Readable<ui::Win32IPAddress> {
  using Readable::Readable;
  [[nodiscard]] std::uint32_t GetAddress() const {
    DWORD shown = 0;
    window.send(IPM_GETADDRESS, 0, &shown);
    return shown;
  }
};

/// The platform's controls, in one window.
class Win32Controls {
  HWND parent_ = CreateWindowA("STATIC", "controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                               nullptr, nullptr);
  [[nodiscard]] HWND add(const char* control_class, DWORD style) const {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateWindowA(control_class, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 300, parent_, nullptr, nullptr,
                         nullptr);
  }

 public:
  Win32Controls() {
    // The tree view makes its check boxes only when it gets the style after it was made.
    const HWND window = tree.window.get();
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | TVS_CHECKBOXES);
  }
  ~Win32Controls() { DestroyWindow(parent_); }
  Win32Controls(const Win32Controls&) = delete;
  Win32Controls& operator=(const Win32Controls&) = delete;

  Win32Tree tree{add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)};
  Win32List list{add(WC_LISTVIEWA, LVS_REPORT)};
  Win32CheckList check_list{add(WC_LISTVIEWA, LVS_REPORT)};
  Win32Combo combo{add("COMBOBOX", CBS_DROPDOWNLIST)};
  ui::Win32Button button{add("BUTTON", BS_AUTOCHECKBOX)};
  Win32DateTime date{add(DATETIMEPICK_CLASSA, DTS_SHOWNONE)};
  Win32IPAddress address{add(WC_IPADDRESSA, 0)};
};

}  // namespace consoledb::test
