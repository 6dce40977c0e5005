#include "ui/win32/list.h"

#include <commctrl.h>

#include <unordered_map>
#include <vector>

namespace consoledb::ui {
namespace {

constexpr UINT checked_state = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT unchecked_state = INDEXTOSTATEIMAGEMASK(1);

/// The control copies the text and does not write to it.
char* as_text(const char* text) { return const_cast<char*>(text); }

WPARAM as_index(int row) { return static_cast<WPARAM>(row); }

/// The place that a sort gives to rows of some data.
using Places = std::unordered_map<std::intptr_t, int>;

int CALLBACK compare_places(LPARAM first, LPARAM second, LPARAM parameter) {
  const auto& places = *reinterpret_cast<const Places*>(parameter);
  const auto place_of = [&](LPARAM data) {
    const auto found = places.find(data);
    return found != places.end() ? found->second : -1;
  };
  return place_of(first) - place_of(second);
}

}  // namespace

int Win32List::InsertItem(int row, const char* text) {
  LVITEMA insert{};
  insert.mask = LVIF_TEXT;
  insert.iItem = row;
  insert.pszText = as_text(text);
  return static_cast<int>(window_.change(LVM_INSERTITEMA, 0, &insert));
}

bool Win32List::SetItemText(int row, int column, const char* text) {
  LVITEMA change{};
  change.iSubItem = column;
  change.pszText = as_text(text);
  return window_.change(LVM_SETITEMTEXTA, as_index(row), &change) != 0;
}

bool Win32List::SetItemData(int row, std::intptr_t data) {
  LVITEMA change{};
  change.mask = LVIF_PARAM;
  change.iItem = row;
  change.lParam = data;
  return window_.send(LVM_SETITEMA, 0, &change) != 0;
}

bool Win32List::SetCheck(int row, bool checked) {
  if (row < 0) return false;  // the message would mean all rows
  LVITEMA change{};
  change.stateMask = LVIS_STATEIMAGEMASK;
  change.state = checked ? checked_state : unchecked_state;
  return window_.change(LVM_SETITEMSTATE, as_index(row), &change) != 0;
}

std::intptr_t Win32List::GetItemData(int row) const {
  LVITEMA read{};
  read.mask = LVIF_PARAM;
  read.iItem = row;
  return window_.send(LVM_GETITEMA, 0, &read) != 0 ? read.lParam : 0;
}

CString Win32List::GetItemText(int row, int column) const {
  return growing_text([&](char* buffer, int size) {
    LVITEMA read{};
    read.iSubItem = column;
    read.pszText = buffer;
    read.cchTextMax = size;
    return window_.send(LVM_GETITEMTEXTA, as_index(row), &read) < size - 1;
  });
}

bool Win32List::GetCheck(int row) const {
  return (window_.send(LVM_GETITEMSTATE, as_index(row), LPARAM{LVIS_STATEIMAGEMASK}) & LVIS_STATEIMAGEMASK) ==
         checked_state;
}

int Win32List::GetItemCount() const { return static_cast<int>(window_.send(LVM_GETITEMCOUNT)); }

int Win32List::GetNextSelectedItem(int start) const {
  return static_cast<int>(window_.send(LVM_GETNEXTITEM, as_index(start), MAKELPARAM(LVNI_SELECTED, 0)));
}

int Win32List::FindItemByData(std::intptr_t data) const {
  if (order_.is_being_found()) return order_.first_row(data);
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = data;
  return static_cast<int>(window_.send(LVM_FINDITEMA, as_index(-1), &find));
}

bool Win32List::GetColumnText(int column, CString* text) const {
  bool exists = false;
  const CString heading = growing_text([&](char* buffer, int size) {
    LVCOLUMNA read{};
    read.mask = LVCF_TEXT;
    read.pszText = buffer;
    read.cchTextMax = size;
    exists = window_.send(LVM_GETCOLUMNA, as_index(column), &read) != 0;
    return !exists || lstrlenA(buffer) < size - 1;
  });
  if (exists) *text = heading;
  return exists;
}

bool Win32List::DeleteItem(int row) { return window_.change(LVM_DELETEITEM, as_index(row)) != 0; }
bool Win32List::DeleteAllItems() { return window_.change(LVM_DELETEALLITEMS) != 0; }

bool Win32List::SortItems(ListCompare compare, std::intptr_t parameter) {
  std::vector<std::intptr_t> data;
  for (int row = 0; row < GetItemCount(); ++row) data.push_back(GetItemData(row));
  Places places;
  int place = 0;
  for (const std::size_t row : order_.find(data, compare, parameter)) places.try_emplace(data[row], place++);
  return window_.change(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&places), reinterpret_cast<LPARAM>(compare_places)) !=
         0;
}

}  // namespace consoledb::ui
