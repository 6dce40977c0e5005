#pragma once

#include "consoledb/controls.h"
#include "ui/win32/window.h"

namespace consoledb::ui {

/// The platform's tree view. The window stays its host's.
class Win32Tree : public CTreeCtrl {
 public:
  explicit Win32Tree(HWND window) : window_(window) {}

  void SetRedraw(bool redraw) override { window_.set_redraw(redraw); }
  HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) override;
  bool SetItemData(HTREEITEM item, std::intptr_t data) override;
  bool SetItemText(HTREEITEM item, const char* text) override;
  bool SetItemImage(HTREEITEM item, int image, int selectedImage) override;
  bool SetCheck(HTREEITEM item, bool checked) override;
  [[nodiscard]] std::intptr_t GetItemData(HTREEITEM item) const override;
  [[nodiscard]] bool GetCheck(HTREEITEM item) const override;
  [[nodiscard]] bool ItemHasChildren(HTREEITEM item) const override;
  [[nodiscard]] HTREEITEM GetRootItem() const override;
  [[nodiscard]] HTREEITEM GetChildItem(HTREEITEM item) const override;
  [[nodiscard]] HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
  [[nodiscard]] HTREEITEM GetParentItem(HTREEITEM item) const override;
  [[nodiscard]] HTREEITEM GetSelectedItem() const override;
  bool SelectItem(HTREEITEM item) override;
  bool SelectDropTarget(HTREEITEM item) override;
  bool Expand(HTREEITEM item) override;
  bool DeleteAllItems() override;

 private:
  [[nodiscard]] HTREEITEM next(UINT code, HTREEITEM item) const;

  Window window_;
};

}  // namespace consoledb::ui
