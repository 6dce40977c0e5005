#pragma once

#include <deque>
#include <map>
#include <string>

#include "consoledb/controls.h"
#include "ui/memory/redraw.h"

namespace consoledb::ui {

/// A check-list without a window: any cell may hold a text and a check box.
class MemoryCheckList : public CXListCtrl {
 public:
  void SetRedraw(bool redraw) override { redraw_.set(redraw); }
  int InsertItem(int row, const char* text) override;
  int SetItemText(int row, int column, const char* text) override;
  int SetItemData(int row, std::int32_t data) override;
  int SetCheckbox(int row, int column, int state) override;
  int DeleteAllItems() override;

  // What a host reads.
  [[nodiscard]] int GetItemCount() const { return static_cast<int>(rows_.size()); }
  [[nodiscard]] CString GetItemText(int row, int column) const;
  [[nodiscard]] std::int32_t GetItemData(int row) const;
  /// -1 where the cell has no check box.
  [[nodiscard]] int GetCheckbox(int row, int column) const;
  [[nodiscard]] const RedrawCount& redraw() const { return redraw_; }

 private:
  struct Cell {
    std::string text;
    int check = -1;
  };
  struct Row {
    std::map<int, Cell> cells;
    std::int32_t data = 0;
  };

  [[nodiscard]] bool has_row(int row) const { return row >= 0 && row < GetItemCount(); }
  [[nodiscard]] Cell* cell(int row, int column);
  [[nodiscard]] const Cell* cell(int row, int column) const;

  std::deque<Row> rows_;
  RedrawCount redraw_;
};

}  // namespace consoledb::ui
