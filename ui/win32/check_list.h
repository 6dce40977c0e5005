#pragma once

#include <string_view>

#include "consoledb/controls.h"
#include "ui/win32/list.h"

namespace consoledb::ui {

/// A check-list over the platform's list view, which has check boxes in its first column only (as state images): in
/// the others a check box is a mark before the text.
class Win32CheckList : public CXListCtrl {
 public:
  static constexpr const char* checked_mark = "√";
  static constexpr const char* unchecked_mark = "□";
  /// The mark that a cell's shown text begins with, empty where it has none.
  static std::string_view mark_of(std::string_view shown);

  explicit Win32CheckList(HWND window) : list_(window) {}

  void SetRedraw(bool redraw) override { list_.SetRedraw(redraw); }
  int InsertItem(int row, const char* text) override { return list_.InsertItem(row, text); }
  int SetItemText(int row, int column, const char* text) override;
  int SetItemData(int row, std::int32_t data) override { return list_.SetItemData(row, data); }
  int SetCheckbox(int row, int column, int state) override;
  int DeleteAllItems() override { return list_.DeleteAllItems(); }

 private:
  Win32List list_;
};

}  // namespace consoledb::ui
