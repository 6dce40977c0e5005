#include "console/render.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "consoledb/tree_walk.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

std::string as_text(const Field& field) {
  if (const auto* number = std::get_if<int>(&field.value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&field.value)) return *flag ? "yes" : "no";
  return std::get<std::string>(field.value);
}

const char* mark_of(int image) {
  if (image == 2) return "● ";
  return image == 3 ? "○ " : "";
}

const char* kind_of(int image) {
  if (image == 2) return "online client";
  return image == 3 ? "offline client" : "department";
}

}  // namespace

void write_text(std::ostream& out, const Page& page) {
  std::size_t widest = 0;
  for (const Field& field : page.fields) widest = std::max(widest, field.name.size());
  for (const Field& field : page.fields) {
    out << field.name << std::string(widest - field.name.size() + 2, ' ') << as_text(field) << '\n';
  }
  if (!page.tree) return;

  if (!page.fields.empty()) out << '\n';
  const ui::MemoryTree& tree = *page.tree;
  walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, std::span<const HTREEITEM> above) {
    for (std::size_t level = 1; level < above.size(); ++level) {
      out << (tree.GetNextSiblingItem(above[level]) != nullptr ? "│  " : "   ");
    }
    if (!above.empty()) out << (tree.GetNextSiblingItem(item) != nullptr ? "├─ " : "└─ ");
    out << mark_of(tree.GetItemImage(item)) << ui::to_utf8(tree.GetItemText(item)) << '\n';
    return false;
  });
}

void write_json(std::ostream& out, const Page& page) {
  auto json = nlohmann::ordered_json::object();
  for (const Field& field : page.fields) {
    std::string key = field.name;
    std::ranges::replace(key, ' ', '_');
    std::visit([&](const auto& value) { json[key] = value; }, field.value);
  }
  if (page.tree) {
    auto& items = json["items"] = nlohmann::ordered_json::array();
    walk_tree(*page.tree, page.tree->GetRootItem(), [&](HTREEITEM item, std::span<const HTREEITEM> above) {
      items.push_back({{"depth", above.size()},
                       {"kind", kind_of(page.tree->GetItemImage(item))},
                       {"id", page.tree->GetItemData(item)},
                       {"text", ui::to_utf8(page.tree->GetItemText(item))}});
      return false;
    });
  }
  out << json.dump(2) << '\n';
}

}  // namespace consoledb::console
