#include "ui/memory/tree.h"

#include <string>

namespace consoledb::ui {
namespace {

/// The platform's handle of the place above the items at the top.
constexpr auto platform_root = static_cast<std::uintptr_t>(-0x10000);

}  // namespace

struct MemoryTree::Node {
  std::string text;
  int image = 0;
  int selected_image = 0;
  std::intptr_t data = 0;
  bool checked = false;
  bool expanded = false;
  Node* parent = nullptr;
  Node* first_child = nullptr;
  Node* last_child = nullptr;
  Node* next_sibling = nullptr;

  HTREEITEM handle() { return reinterpret_cast<HTREEITEM>(this); }
};

MemoryTree::MemoryTree() : top_(std::make_unique<Node>()) {}
MemoryTree::~MemoryTree() = default;

MemoryTree::Node* MemoryTree::find(HTREEITEM item) const {
  const auto found = nodes_.find(item);
  return found != nodes_.end() ? found->second.get() : nullptr;
}

HTREEITEM MemoryTree::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) {
  const bool at_top = parent == nullptr || reinterpret_cast<std::uintptr_t>(parent) == platform_root;
  Node* above = at_top ? top_.get() : find(parent);
  if (above == nullptr) return nullptr;

  auto node = std::make_unique<Node>();
  node->text = text;
  node->image = image;
  node->selected_image = selectedImage;
  node->parent = above;
  Node& added = *node;
  nodes_.emplace(added.handle(), std::move(node));
  (above->last_child != nullptr ? above->last_child->next_sibling : above->first_child) = &added;
  above->last_child = &added;
  redraw_.changed();
  return added.handle();
}

bool MemoryTree::SetItemData(HTREEITEM item, std::intptr_t data) {
  Node* node = find(item);
  if (node != nullptr) node->data = data;
  return node != nullptr;
}

bool MemoryTree::SetItemText(HTREEITEM item, const char* text) {
  Node* node = find(item);
  if (node == nullptr) return false;
  node->text = text;
  redraw_.changed();
  return true;
}

bool MemoryTree::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  Node* node = find(item);
  if (node == nullptr) return false;
  node->image = image;
  node->selected_image = selectedImage;
  redraw_.changed();
  return true;
}

bool MemoryTree::SetCheck(HTREEITEM item, bool checked) {
  Node* node = find(item);
  if (node == nullptr) return false;
  node->checked = checked;
  redraw_.changed();
  return true;
}

std::intptr_t MemoryTree::GetItemData(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr ? node->data : 0;
}

bool MemoryTree::GetCheck(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr && node->checked;
}

bool MemoryTree::ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }

HTREEITEM MemoryTree::GetRootItem() const {
  return top_->first_child != nullptr ? top_->first_child->handle() : nullptr;
}

HTREEITEM MemoryTree::GetChildItem(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr && node->first_child != nullptr ? node->first_child->handle() : nullptr;
}

HTREEITEM MemoryTree::GetNextSiblingItem(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr && node->next_sibling != nullptr ? node->next_sibling->handle() : nullptr;
}

HTREEITEM MemoryTree::GetParentItem(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr && node->parent != top_.get() ? node->parent->handle() : nullptr;
}

HTREEITEM MemoryTree::GetSelectedItem() const { return selected_; }

bool MemoryTree::SelectItem(HTREEITEM item) {
  Node* node = find(item);
  if (item != nullptr && node == nullptr) return false;
  selected_ = item;
  // A selected item is shown, so all that is above it opens.
  for (; node != nullptr && node->parent != nullptr; node = node->parent) node->parent->expanded = true;
  redraw_.changed();
  return true;
}

bool MemoryTree::SelectDropTarget(HTREEITEM item) {
  if (item != nullptr && find(item) == nullptr) return false;
  drop_target_ = item;
  redraw_.changed();
  return true;
}

bool MemoryTree::Expand(HTREEITEM item) {
  Node* node = find(item);
  if (node == nullptr || node->first_child == nullptr) return false;
  node->expanded = true;
  redraw_.changed();
  return true;
}

bool MemoryTree::DeleteAllItems() {
  nodes_.clear();
  *top_ = Node{};
  selected_ = drop_target_ = nullptr;
  redraw_.changed();
  return true;
}

CString MemoryTree::GetItemText(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr ? CString(node->text) : CString();
}

int MemoryTree::GetItemImage(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr ? node->image : -1;
}

int MemoryTree::GetSelectedItemImage(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr ? node->selected_image : -1;
}

bool MemoryTree::IsExpanded(HTREEITEM item) const {
  const Node* node = find(item);
  return node != nullptr && node->expanded;
}

}  // namespace consoledb::ui
