#include "console/text_output.h"

#include <uniwidth.h>

#include <algorithm>
#include <ostream>

namespace consoledb::console {
namespace {

/// How many columns a terminal takes for a text: two for a Chinese character.
std::size_t width(const std::string& text) {
  const int columns = u8_strwidth(reinterpret_cast<const std::uint8_t*>(text.c_str()), "UTF-8");
  return static_cast<std::size_t>(std::max(columns, 0));
}

std::string padding(std::size_t widest, const std::string& text) {
  constexpr std::size_t gap = 2;
  std::string blanks(widest - width(text) + gap, ' ');
  return blanks;
}

std::string text_of(const Field& field, Language language) {
  if (const auto* number = std::get_if<int>(&field.value)) return std::to_string(*number);
  if (const auto* text = std::get_if<Text>(&field.value)) return text->in(language);
  if (const auto* flag = std::get_if<bool>(&field.value)) {
    return (*flag ? Text{"是", "yes"} : Text{"否", "no"}).in(language);
  }
  return std::get<std::string>(field.value);
}

std::string box_of(const std::optional<bool>& checked) { return !checked ? "" : *checked ? "[x] " : "[ ] "; }

void write_table(std::ostream& out, const Table& table, Language language) {
  std::vector<std::vector<std::string>> lines(1);
  for (const Column& column : table.columns) lines[0].push_back(column.title.in(language));
  for (const Table::Row& row : table.rows) {
    std::vector<std::string>& line = lines.emplace_back();
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
      const std::string box = box_of(row.cells[at].checked) + (at == 0 ? box_of(row.checked) : "");
      line.push_back(box + cell_text(table.columns[at], row.cells[at], language));
    }
  }
  std::vector<std::size_t> widths(table.columns.size());
  for (const auto& line : lines) {
    for (std::size_t at = 0; at < line.size(); ++at) widths[at] = std::max(widths[at], width(line[at]));
  }
  for (const auto& cells : lines) {
    std::string line;
    for (std::size_t at = 0; at < cells.size(); ++at) line += cells[at] + padding(widths[at], cells[at]);
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

/// Whether another item stands below the same one above, behind each item.
std::vector<bool> has_next_sibling(const Tree& tree) {
  std::vector<bool> has_next(tree.items.size());
  std::vector<bool> seen;  // by depth, from the end on
  for (std::size_t at = tree.items.size(); at-- > 0;) {
    const std::size_t depth = tree.items[at].depth;
    seen.resize(std::max(seen.size(), depth + 1));
    has_next[at] = seen[depth];
    seen[depth] = true;
    seen.resize(depth + 1);
  }
  return has_next;
}

/// Each item with its number, which commands ask for.
void write_tree(std::ostream& out, const Tree& tree) {
  const std::vector<bool> has_next = has_next_sibling(tree);
  std::vector<std::size_t> above;  // the items above the one at hand
  for (std::size_t at = 0; at < tree.items.size(); ++at) {
    const Tree::Item& item = tree.items[at];
    above.resize(item.depth);
    for (std::size_t level = 1; level < above.size(); ++level) out << (has_next[above[level]] ? "│  " : "   ");
    if (!above.empty()) out << (has_next[at] ? "├─ " : "└─ ");
    const auto image = std::ranges::find(tree.images, item.image, &Image::image);
    out << (image != tree.images.end() ? image->mark : "") << box_of(item.checked) << item.text;
    if (item.id != 0) out << "  #" << item.id;
    out << '\n';
    above.push_back(at);
  }
}

}  // namespace

void write_fields(std::ostream& out, const Fields& fields, Language language) {
  std::size_t widest = 0;
  for (const Field& field : fields) widest = std::max(widest, width(field.title.in(language)));
  for (const Field& field : fields) {
    const std::string& title = field.title.in(language);
    out << title << padding(widest, title) << text_of(field, language) << '\n';
  }
}

void write_text(std::ostream& out, const Page& page, Language language) {
  write_fields(out, page.fields, language);
  if (!page.fields.empty() && (page.tree || page.table || page.text)) out << '\n';
  if (page.table) write_table(out, *page.table, language);
  if (page.text) out << *page.text;
  if (page.tree) write_tree(out, *page.tree);
}

}  // namespace consoledb::console
