#include "console/render.h"

#include <uniwidth.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "consoledb/tree_walk.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// A text that comes from a client, for a terminal: its control characters do nothing there. Line breaks stay.
std::string printable(const std::string& utf8) {
  std::string text;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    const bool is_c1 = byte == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) < 0xA0;
    if (is_c1) ++at;
    const bool acts = is_c1 || byte == 0x7F || (byte < 0x20 && byte != '\n' && byte != '\t');
    text += acts ? "\uFFFD" : utf8.substr(at, 1);
  }
  return text;
}

std::string printable(const CString& text) { return printable(ui::to_utf8(text)); }

std::string as_text(const Field& field) {
  if (const auto* number = std::get_if<int>(&field.value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&field.value)) return *flag ? "yes" : "no";
  return printable(std::get<std::string>(field.value));
}

const char* mark_of(int image) {
  if (image == 2) return "● ";
  return image == 3 ? "○ " : "";
}

const char* kind_of(int image) {
  if (image == 2) return "online client";
  return image == 3 ? "offline client" : "department";
}

std::vector<std::string> headings(const ui::MemoryList& list) {
  std::vector<std::string> texts;
  CString heading;
  for (int column = 0; list.GetColumnText(column, &heading); ++column) texts.push_back(ui::to_utf8(heading));
  return texts;
}

/// The cells of a table row, in which a line break shows as a blank.
std::vector<std::string> cells(const ui::MemoryList& list, int row, std::size_t columns) {
  std::vector<std::string> texts;
  for (std::size_t column = 0; column < columns; ++column) {
    texts.push_back(ui::to_utf8(list.GetItemText(row, static_cast<int>(column))));
    std::ranges::replace_if(
        texts.back(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  }
  return texts;
}

/// How many columns a terminal takes for a text: two for a Chinese character.
std::size_t width(const std::string& text) {
  const int columns = u8_strwidth(reinterpret_cast<const std::uint8_t*>(text.c_str()), "UTF-8");
  return static_cast<std::size_t>(std::max(columns, 0));
}

void write_list(std::ostream& out, const ui::MemoryList& list) {
  std::vector<std::vector<std::string>> table{headings(list)};
  const std::size_t columns = table[0].size();
  for (int row = 0; row < list.GetItemCount(); ++row) table.push_back(cells(list, row, columns));
  std::vector<std::size_t> widths(columns);
  for (const auto& texts : table) {
    for (std::size_t column = 0; column < columns; ++column) {
      widths[column] = std::max(widths[column], width(texts[column]));
    }
  }
  for (const auto& texts : table) {
    std::string line;
    for (std::size_t column = 0; column < columns; ++column) {
      line += texts[column] + std::string(widths[column] - width(texts[column]) + 2, ' ');
    }
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

/// A text whose lines end in CR LF.
void write_lines(std::ostream& out, std::string text) {
  std::erase(text, '\r');
  out << printable(text);
}

std::string json_key(std::string name) {
  std::ranges::replace(name, ' ', '_');
  return name;
}

}  // namespace

void write_text(std::ostream& out, const Page& page) {
  std::size_t widest = 0;
  for (const Field& field : page.fields) widest = std::max(widest, field.name.size());
  for (const Field& field : page.fields) {
    out << field.name << std::string(widest - field.name.size() + 2, ' ') << as_text(field) << '\n';
  }
  if (!page.fields.empty() && (page.tree || page.list || page.text)) out << '\n';
  if (page.list) write_list(out, *page.list);
  if (page.text) write_lines(out, *page.text);
  if (!page.tree) return;

  const ui::MemoryTree& tree = *page.tree;
  walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, std::span<const HTREEITEM> above) {
    for (std::size_t level = 1; level < above.size(); ++level) {
      out << (tree.GetNextSiblingItem(above[level]) != nullptr ? "│  " : "   ");
    }
    if (!above.empty()) out << (tree.GetNextSiblingItem(item) != nullptr ? "├─ " : "└─ ");
    out << mark_of(tree.GetItemImage(item)) << printable(tree.GetItemText(item)) << '\n';
    return false;
  });
}

void write_json(std::ostream& out, const Page& page) {
  auto json = nlohmann::ordered_json::object();
  for (const Field& field : page.fields) {
    std::visit([&](const auto& value) { json[json_key(field.name)] = value; }, field.value);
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
  if (page.text) json["text"] = *page.text;
  if (page.list) {
    auto& rows = json["rows"] = nlohmann::ordered_json::array();
    const std::vector<std::string> keys = headings(*page.list);
    for (int row = 0; row < page.list->GetItemCount(); ++row) {
      auto& object = rows.emplace_back(nlohmann::ordered_json{{"id", page.list->GetItemData(row)}});
      for (std::size_t column = 0; column < keys.size(); ++column) {
        object[json_key(keys[column])] = ui::to_utf8(page.list->GetItemText(row, static_cast<int>(column)));
      }
    }
  }
  out << json.dump(2) << '\n';
}

}  // namespace consoledb::console
