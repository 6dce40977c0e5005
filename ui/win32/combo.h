#pragma once

#include "consoledb/controls.h"
#include "ui/win32/window.h"

namespace consoledb::ui {

/// The platform's combo box. The window stays its host's.
class Win32Combo : public CComboBox {
 public:
  explicit Win32Combo(HWND window) : window_(window) {}

  void SetRedraw(bool redraw) override { window_.set_redraw(redraw); }
  void ResetContent() override;
  int AddString(const char* text) override;
  bool SetItemData(int index, std::intptr_t data) override;
  [[nodiscard]] std::intptr_t GetItemData(int index) const override;
  int SetCurSel(int index) override;
  [[nodiscard]] int GetCurSel() const override;

 private:
  Window window_;
};

}  // namespace consoledb::ui
