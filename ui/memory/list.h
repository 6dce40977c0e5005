#pragma once

#include <deque>
#include <string>
#include <vector>

#include "consoledb/controls.h"
#include "ui/list_order.h"
#include "ui/memory/redraw.h"

namespace consoledb::ui {

/// A report list without a window. Its columns are set when it is made.
class MemoryList : public CListCtrl {
 public:
  /// @param headings the columns' headings, GBK.
  explicit MemoryList(std::vector<CString> headings) : headings_(std::move(headings)) {}

  void SetRedraw(bool redraw) override { redraw_.set(redraw); }
  int InsertItem(int row, const char* text) override;
  bool SetItemText(int row, int column, const char* text) override;
  bool SetItemData(int row, std::intptr_t data) override;
  bool SetCheck(int row, bool checked) override;
  [[nodiscard]] std::intptr_t GetItemData(int row) const override;
  [[nodiscard]] CString GetItemText(int row, int column) const override;
  [[nodiscard]] bool GetCheck(int row) const override;
  [[nodiscard]] int GetItemCount() const override { return static_cast<int>(rows_.size()); }
  [[nodiscard]] int GetNextSelectedItem(int start) const override;
  [[nodiscard]] int FindItemByData(std::intptr_t data) const override;
  bool GetColumnText(int column, CString* text) const override;
  bool DeleteItem(int row) override;
  bool DeleteAllItems() override;

  // What a host does beside the sink's own members.
  bool SelectItem(int row, bool selected);
  /// Sorts the rows; equal ones keep their order. @param parameter the comparison's third argument.
  /// @return false where the comparison changed the number of rows: then nothing is sorted.
  bool SortItems(ListCompare compare, std::intptr_t parameter);
  [[nodiscard]] const RedrawCount& redraw() const { return redraw_; }

 private:
  /// A row's texts stand one behind the other, each zero-terminated: lists are long, and columns few.
  struct Row {
    std::string bytes;
    int texts = 0;  ///< up to the last column that was set
    std::intptr_t data = 0;
    bool checked = false;
    bool selected = false;

    [[nodiscard]] const char* text(int column) const;
    void set_text(int column, const char* text);
  };

  [[nodiscard]] bool has_row(int row) const { return row >= 0 && row < GetItemCount(); }
  [[nodiscard]] bool has_column(int column) const { return column >= 0 && column < static_cast<int>(headings_.size()); }
  [[nodiscard]] Row& at(int row) { return rows_[static_cast<std::size_t>(row)]; }
  [[nodiscard]] const Row& at(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  std::vector<CString> headings_;
  std::deque<Row> rows_;  ///< a row is put before the first, or behind the last, in constant time
  ListOrder order_;
  RedrawCount redraw_;
};

}  // namespace consoledb::ui
