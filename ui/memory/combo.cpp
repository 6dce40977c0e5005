#include "ui/memory/combo.h"

namespace consoledb::ui {

void MemoryCombo::ResetContent() {
  entries_.clear();
  selected_ = -1;
  redraw_.changed();
}

int MemoryCombo::AddString(const char* text) {
  entries_.push_back({.text = text});
  redraw_.changed();
  return GetCount() - 1;
}

bool MemoryCombo::SetItemData(int index, std::intptr_t data) {
  if (!has(index)) return false;
  entries_[static_cast<std::size_t>(index)].data = data;
  return true;
}

std::intptr_t MemoryCombo::GetItemData(int index) const {
  return has(index) ? entries_[static_cast<std::size_t>(index)].data : -1;
}

int MemoryCombo::SetCurSel(int index) {
  selected_ = has(index) ? index : -1;
  redraw_.changed();
  return selected_;
}

CString MemoryCombo::GetLBText(int index) const {
  return has(index) ? CString(entries_[static_cast<std::size_t>(index)].text) : CString();
}

}  // namespace consoledb::ui
