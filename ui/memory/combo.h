#pragma once

#include <string>
#include <vector>

#include "consoledb/controls.h"
#include "ui/memory/redraw.h"

namespace consoledb::ui {

/// A combo box without a window, unsorted.
class MemoryCombo : public CComboBox {
 public:
  void SetRedraw(bool redraw) override { redraw_.set(redraw); }
  void ResetContent() override;
  int AddString(const char* text) override;
  bool SetItemData(int index, std::intptr_t data) override;
  [[nodiscard]] std::intptr_t GetItemData(int index) const override;
  int SetCurSel(int index) override;
  [[nodiscard]] int GetCurSel() const override { return selected_; }

  // What a host reads.
  [[nodiscard]] int GetCount() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] CString GetLBText(int index) const;
  [[nodiscard]] const RedrawCount& redraw() const { return redraw_; }

 private:
  struct Entry {
    std::string text;
    std::intptr_t data = 0;
  };

  [[nodiscard]] bool has(int index) const { return index >= 0 && index < GetCount(); }

  std::vector<Entry> entries_;
  int selected_ = -1;
  RedrawCount redraw_;
};

}  // namespace consoledb::ui
