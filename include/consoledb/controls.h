#pragma once

/// @file
/// The control sinks: what the module asks of the controls that a host hands it. A class offers only what the
/// module uses, under the platform's own member names. A host derives from these classes or uses the ready ones
/// of ui/. The module fills or reads a control during a call and keeps no pointer to it.
///
/// Texts are zero-terminated GBK bytes, valid only during the call. Item data is as wide as a pointer; the
/// module stores signed 32-bit numbers there, widened with their sign.
///
/// A member may throw: the export that called it then takes its exception path. A member may call other exports
/// (a host's notification handler does): a statement on a connection that is in the middle of a result is
/// refused with a logged "commands out of sync" failure, and the fill goes on.

#include <cstdint>

#include "consoledb/cstring.h"

// The platform declares its tree item handle through this name; declaring it alike makes both the same type.
struct _TREEITEM;

namespace consoledb {

/// A tree item; null stands for "none", and as a parent for the root.
using HTREEITEM = ::_TREEITEM*;

/// What every control that shows several items can do.
class CWnd {
 public:
  virtual ~CWnd() = default;
  /// Suspends (false) or resumes (true) repainting. Calls nest: the control repaints when the outermost
  /// suspension ends, and only if something changed.
  virtual void SetRedraw(bool redraw) = 0;
};

/// The tree sink.
class CTreeCtrl : public CWnd {
 public:
  /// Appends an item as the last child of `parent` (null or the platform's root value: at the top) with item
  /// data 0 and state 0. @return the item, or null where the control refused it.
  virtual HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) = 0;
  /// @return whether the item exists; so for all setters.
  virtual bool SetItemData(HTREEITEM item, std::intptr_t data) = 0;
  /// Changes the item's label.
  virtual bool SetItemText(HTREEITEM item, const char* text) = 0;
  /// Changes the item's images.
  virtual bool SetItemImage(HTREEITEM item, int image, int selectedImage) = 0;
  /// Sets or clears the item's check box.
  virtual bool SetCheck(HTREEITEM item, bool checked) = 0;

  /// @return the item's data, 0 for an item that does not exist.
  [[nodiscard]] virtual std::intptr_t GetItemData(HTREEITEM item) const = 0;
  /// @return whether the item's check box is set.
  [[nodiscard]] virtual bool GetCheck(HTREEITEM item) const = 0;
  /// @return whether anything is below the item.
  [[nodiscard]] virtual bool ItemHasChildren(HTREEITEM item) const = 0;

  /// The first item at the top, null in an empty tree.
  [[nodiscard]] virtual HTREEITEM GetRootItem() const = 0;
  /// The first item below this one, null where there is none; so for its relatives.
  [[nodiscard]] virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
  /// The next item with the same parent.
  [[nodiscard]] virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
  /// The item above; null for an item at the top.
  [[nodiscard]] virtual HTREEITEM GetParentItem(HTREEITEM item) const = 0;
  /// The item that carries the selection (the caret), null where none does.
  [[nodiscard]] virtual HTREEITEM GetSelectedItem() const = 0;

  /// Selects an item and brings it into view.
  virtual bool SelectItem(HTREEITEM item) = 0;
  /// Marks an item as the target of a drop.
  virtual bool SelectDropTarget(HTREEITEM item) = 0;
  /// Shows what is below an item.
  virtual bool Expand(HTREEITEM item) = 0;
  /// Removes everything.
  virtual bool DeleteAllItems() = 0;
};

/// The list sink: a report list with columns. Rows and columns count from 0.
class CListCtrl : public CWnd {
 public:
  /// Inserts a row before `row` (past the end: as the last). @return its index, -1 where refused.
  virtual int InsertItem(int row, const char* text) = 0;
  /// Changes a cell. @return whether it exists; so for all setters.
  virtual bool SetItemText(int row, int column, const char* text) = 0;
  /// Sets the row's data.
  virtual bool SetItemData(int row, std::intptr_t data) = 0;
  /// Sets or clears the row's check box.
  virtual bool SetCheck(int row, bool checked) = 0;

  /// @return the row's data, 0 for a row that does not exist.
  [[nodiscard]] virtual std::intptr_t GetItemData(int row) const = 0;
  /// @return a cell's text, empty for one that does not exist.
  [[nodiscard]] virtual CString GetItemText(int row, int column) const = 0;
  /// @return whether the row's check box is set.
  [[nodiscard]] virtual bool GetCheck(int row) const = 0;
  /// @return the number of rows.
  [[nodiscard]] virtual int GetItemCount() const = 0;
  /// The first selected row after `start` (-1: from the top), -1 where there is none.
  [[nodiscard]] virtual int GetNextSelectedItem(int start) const = 0;
  /// The first row with this data, -1 where there is none.
  [[nodiscard]] virtual int FindItemByData(std::intptr_t data) const = 0;
  /// @return whether the column exists; then `text` is its heading.
  virtual bool GetColumnText(int column, CString* text) const = 0;

  /// @return whether the row was removed.
  virtual bool DeleteItem(int row) = 0;
  /// Removes everything.
  virtual bool DeleteAllItems() = 0;
};

/// The check-list sink: a list with check boxes in its cells. Every member returns a negative number or 0 where
/// the control refused, as that control does.
class CXListCtrl : public CWnd {
 public:
  /// @return the index of the inserted row, -1 where refused.
  virtual int InsertItem(int row, const char* text) = 0;
  /// Changes a cell.
  virtual int SetItemText(int row, int column, const char* text) = 0;
  /// Sets the row's data.
  virtual int SetItemData(int row, std::int32_t data) = 0;
  /// Gives a cell a check box in this state: 0 clear, 1 set.
  virtual int SetCheckbox(int row, int column, int state) = 0;
  /// Removes all rows.
  virtual int DeleteAllItems() = 0;
};

/// The combo sink.
class CComboBox : public CWnd {
 public:
  /// Removes all entries.
  virtual void ResetContent() = 0;
  /// @return the index of the new entry (a sorted control chooses it), negative where refused.
  virtual int AddString(const char* text) = 0;
  /// Sets an entry's data. @return whether it exists.
  virtual bool SetItemData(int index, std::intptr_t data) = 0;
  /// @return an entry's data, -1 for one that does not exist.
  [[nodiscard]] virtual std::intptr_t GetItemData(int index) const = 0;
  /// Selects an entry, -1 none. @return the index now selected, -1 none.
  virtual int SetCurSel(int index) = 0;
  /// @return the index of the selected entry, -1 none.
  [[nodiscard]] virtual int GetCurSel() const = 0;
};

/// A check button. States: 0 clear, 1 set, 2 undetermined.
class CButton {
 public:
  virtual ~CButton() = default;
  /// @return the state.
  [[nodiscard]] virtual int GetCheck() const = 0;
  /// Sets the state.
  virtual void SetCheck(int state) = 0;
};

/// A day.
struct CDate {
  int year = 0;   ///< with its century
  int month = 0;  ///< 1 to 12
  int day = 0;    ///< 1 to 31
};

/// A date picker.
class CDateTimeCtrl {
 public:
  virtual ~CDateTimeCtrl() = default;
  /// Reads the chosen day. @return whether one is chosen: a picker with a check box may show none.
  virtual bool GetTime(CDate* day) const = 0;
};

/// An address control. The first octet of the address is the number's most significant byte.
class CIPAddressCtrl {
 public:
  virtual ~CIPAddressCtrl() = default;
  /// Shows an address.
  virtual void SetAddress(std::uint32_t address) = 0;
};

}  // namespace consoledb
