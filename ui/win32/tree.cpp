#include "ui/win32/tree.h"

#include <commctrl.h>

namespace consoledb::ui {
namespace {

constexpr UINT checked_state = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT unchecked_state = INDEXTOSTATEIMAGEMASK(1);

/// The control copies the text and does not write to it.
char* as_text(const char* text) { return const_cast<char*>(text); }

}  // namespace

HTREEITEM Win32Tree::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = as_text(text);
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  return reinterpret_cast<HTREEITEM>(window_.change(TVM_INSERTITEMA, 0, &insert));
}

bool Win32Tree::SetItemData(HTREEITEM item, std::intptr_t data) {
  TVITEMA change{};
  change.hItem = item;
  change.mask = TVIF_PARAM;
  change.lParam = data;
  return window_.send(TVM_SETITEMA, 0, &change) != 0;
}

bool Win32Tree::SetItemText(HTREEITEM item, const char* text) {
  TVITEMA change{};
  change.hItem = item;
  change.mask = TVIF_TEXT;
  change.pszText = as_text(text);
  return window_.change(TVM_SETITEMA, 0, &change) != 0;
}

bool Win32Tree::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEMA change{};
  change.hItem = item;
  change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  change.iImage = image;
  change.iSelectedImage = selectedImage;
  return window_.change(TVM_SETITEMA, 0, &change) != 0;
}

bool Win32Tree::SetCheck(HTREEITEM item, bool checked) {
  TVITEMA change{};
  change.hItem = item;
  change.mask = TVIF_STATE;
  change.stateMask = TVIS_STATEIMAGEMASK;
  change.state = checked ? checked_state : unchecked_state;
  return window_.change(TVM_SETITEMA, 0, &change) != 0;
}

std::intptr_t Win32Tree::GetItemData(HTREEITEM item) const {
  TVITEMA read{};
  read.hItem = item;
  read.mask = TVIF_PARAM;
  return window_.send(TVM_GETITEMA, 0, &read) != 0 ? read.lParam : 0;
}

bool Win32Tree::GetCheck(HTREEITEM item) const {
  TVITEMA read{};
  read.hItem = item;
  read.mask = TVIF_STATE;
  read.stateMask = TVIS_STATEIMAGEMASK;
  return window_.send(TVM_GETITEMA, 0, &read) != 0 && (read.state & TVIS_STATEIMAGEMASK) == checked_state;
}

bool Win32Tree::ItemHasChildren(HTREEITEM item) const {
  TVITEMA read{};
  read.hItem = item;
  read.mask = TVIF_CHILDREN;
  return window_.send(TVM_GETITEMA, 0, &read) != 0 && read.cChildren != 0;
}

HTREEITEM Win32Tree::next(UINT code, HTREEITEM item) const {
  return reinterpret_cast<HTREEITEM>(window_.send(TVM_GETNEXTITEM, code, item));
}

HTREEITEM Win32Tree::GetRootItem() const { return next(TVGN_ROOT, nullptr); }
HTREEITEM Win32Tree::GetChildItem(HTREEITEM item) const { return next(TVGN_CHILD, item); }
HTREEITEM Win32Tree::GetNextSiblingItem(HTREEITEM item) const { return next(TVGN_NEXT, item); }
HTREEITEM Win32Tree::GetParentItem(HTREEITEM item) const { return next(TVGN_PARENT, item); }
HTREEITEM Win32Tree::GetSelectedItem() const { return next(TVGN_CARET, nullptr); }

bool Win32Tree::SelectItem(HTREEITEM item) { return window_.change(TVM_SELECTITEM, TVGN_CARET, item) != 0; }

bool Win32Tree::SelectDropTarget(HTREEITEM item) { return window_.change(TVM_SELECTITEM, TVGN_DROPHILITE, item) != 0; }

bool Win32Tree::Expand(HTREEITEM item) { return window_.change(TVM_EXPAND, TVE_EXPAND, item) != 0; }
bool Win32Tree::DeleteAllItems() { return window_.change(TVM_DELETEITEM, 0, TVI_ROOT) != 0; }

}  // namespace consoledb::ui
