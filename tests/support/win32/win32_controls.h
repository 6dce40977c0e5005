#pragma once

#include "ui/win32/check_list.h"
#include "ui/win32/combo.h"
#include "ui/win32/fields.h"
#include "ui/win32/list.h"
#include "ui/win32/tree.h"

namespace consoledb::test {

/// A window that holds one control of each kind.
class ControlWindow {
 public:
  ControlWindow();
  ~ControlWindow() { DestroyWindow(parent_); }
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  HWND add(const char* control_class, DWORD style);
  HWND add_list();

 private:
  HWND parent_;
};

/// The platform's controls, and what cannot be read through the sinks.
class Win32Controls {
  ControlWindow window_;

 public:
  Win32Controls();

  [[nodiscard]] CString text(HTREEITEM item) const { return read(item).text; }
  [[nodiscard]] int image(HTREEITEM item) const { return read(item).image; }
  [[nodiscard]] int selected_image(HTREEITEM item) const { return read(item).selected_image; }
  [[nodiscard]] bool expanded(HTREEITEM item) const { return read(item).expanded; }
  void select_row(int row) const;
  [[nodiscard]] int check_rows() const { return ui::Win32List(check_window).GetItemCount(); }
  [[nodiscard]] CString check_text(int row, int column) const {
    return ui::Win32List(check_window).GetItemText(row, column);
  }
  [[nodiscard]] int check_state(int row, int column) const;
  [[nodiscard]] int check_data(int row) const;
  [[nodiscard]] int combo_count() const;
  [[nodiscard]] CString combo_text(int index) const;
  [[nodiscard]] std::uint32_t shown_address() const;

  HWND tree_window, list_window, check_window, combo_window, button_window, address_window;
  ui::Win32Tree tree;
  ui::Win32List list;
  ui::Win32CheckList check_list;
  ui::Win32Combo combo;
  ui::Win32Button button;
  ui::Win32IPAddress address;

 private:
  struct TreeItem {
    CString text;
    int image, selected_image;
    bool expanded;
  };
  [[nodiscard]] TreeItem read(HTREEITEM item) const;
};

}  // namespace consoledb::test
