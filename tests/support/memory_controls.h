#pragma once

#include "ui/memory/check_list.h"
#include "ui/memory/combo.h"
#include "ui/memory/fields.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::test {

/// The controls without windows, and what cannot be read through the sinks.
struct MemoryControls {
  ui::MemoryTree tree;
  ui::MemoryList list{{"编号", "名称", "时间"}};
  ui::MemoryCheckList check_list;
  ui::MemoryCombo combo;
  ui::MemoryButton button;
  ui::MemoryIPAddress address;

  [[nodiscard]] CString text(HTREEITEM item) const { return tree.GetItemText(item); }
  [[nodiscard]] int image(HTREEITEM item) const { return tree.GetItemImage(item); }
  [[nodiscard]] int selected_image(HTREEITEM item) const { return tree.GetSelectedItemImage(item); }
  [[nodiscard]] bool expanded(HTREEITEM item) const { return tree.IsExpanded(item); }
  void select_row(int row) { list.SelectItem(row, true); }
  [[nodiscard]] int check_rows() const { return check_list.GetItemCount(); }
  [[nodiscard]] CString check_text(int row, int column) const { return check_list.GetItemText(row, column); }
  [[nodiscard]] int check_state(int row, int column) const { return check_list.GetCheckbox(row, column); }
  [[nodiscard]] int check_data(int row) const { return check_list.GetItemData(row); }
  [[nodiscard]] int combo_count() const { return combo.GetCount(); }
  [[nodiscard]] CString combo_text(int index) const { return combo.GetLBText(index); }
  [[nodiscard]] std::uint32_t shown_address() const { return address.GetAddress(); }
};

}  // namespace consoledb::test
