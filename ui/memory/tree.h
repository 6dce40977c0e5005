#pragma once

#include <memory>
#include <unordered_map>

#include "consoledb/controls.h"
#include "ui/memory/redraw.h"

namespace consoledb::ui {

/// A tree control without a window. Handles of other trees are refused.
class MemoryTree : public CTreeCtrl {
 public:
  MemoryTree();
  ~MemoryTree() override;

  void SetRedraw(bool redraw) override { redraw_.set(redraw); }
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

  // What a host reads beside the sink's own members.
  [[nodiscard]] CString GetItemText(HTREEITEM item) const;
  [[nodiscard]] int GetItemImage(HTREEITEM item) const;
  [[nodiscard]] int GetSelectedItemImage(HTREEITEM item) const;
  [[nodiscard]] bool IsExpanded(HTREEITEM item) const;
  [[nodiscard]] HTREEITEM GetDropTarget() const { return drop_target_; }
  [[nodiscard]] std::size_t GetCount() const { return nodes_.size(); }
  [[nodiscard]] const RedrawCount& redraw() const { return redraw_; }

 private:
  struct Node;

  [[nodiscard]] Node* find(HTREEITEM item) const;

  std::unordered_map<HTREEITEM, std::unique_ptr<Node>> nodes_;
  std::unique_ptr<Node> top_;  ///< stands above the items at the top
  HTREEITEM selected_ = nullptr;
  HTREEITEM drop_target_ = nullptr;
  RedrawCount redraw_;
};

}  // namespace consoledb::ui
