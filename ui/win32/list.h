#pragma once

#include "consoledb/controls.h"
#include "ui/list_order.h"
#include "ui/win32/window.h"

namespace consoledb::ui {

/// The platform's list view in report style; its host inserts the columns. The window stays its host's.
class Win32List : public CListCtrl {
 public:
  explicit Win32List(HWND window) : window_(window) {}

  void SetRedraw(bool redraw) override { window_.set_redraw(redraw); }
  int InsertItem(int row, const char* text) override;
  bool SetItemText(int row, int column, const char* text) override;
  bool SetItemData(int row, std::intptr_t data) override;
  bool SetCheck(int row, bool checked) override;
  [[nodiscard]] std::intptr_t GetItemData(int row) const override;
  [[nodiscard]] CString GetItemText(int row, int column) const override;
  [[nodiscard]] bool GetCheck(int row) const override;
  [[nodiscard]] int GetItemCount() const override;
  [[nodiscard]] int GetNextSelectedItem(int start) const override;
  [[nodiscard]] int FindItemByData(std::intptr_t data) const override;
  bool GetColumnText(int column, CString* text) const override;
  bool DeleteItem(int row) override;
  bool DeleteAllItems() override;

  // What a host does beside the sink's own members.
  /// Sorts the rows by the control's own sort. The control may answer nothing while it sorts, so all comparisons are
  /// made before. Of several rows with the same data the comparison sees the first.
  /// @param parameter the comparison's third argument. @return false where the control refused.
  bool SortItems(ListCompare compare, std::intptr_t parameter);

 private:
  Window window_;
  ListOrder order_;
};

}  // namespace consoledb::ui
