#include "console/json.h"

#include <algorithm>
#include <charconv>

namespace consoledb::console {
namespace {

/// A cell of numbers is a number, as far as it is one.
Json value_of(const Table::Cell& cell, ColumnKind kind) {
  long long number = 0;
  const char* end = cell.text.data() + cell.text.size();
  if (kind == ColumnKind::number) {
    const auto read = std::from_chars(cell.text.data(), end, number);
    if (read.ec == std::errc() && read.ptr == end) return number;
  }
  if (cell.checked) return {{"text", cell.text}, {"checked", *cell.checked}};
  return cell.text;
}

Json to_json(const Table& table) {
  Json rows = Json::array();
  for (const Table::Row& row : table.rows) {
    Json& object = rows.emplace_back(Json::object());
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
      object[table.columns[at].name] = value_of(row.cells[at], table.columns[at].kind);
    }
    if (row.checked) object["checked"] = *row.checked;
  }
  return rows;
}

Json to_json(const Tree& tree) {
  Json items = Json::array();
  for (const Tree::Item& item : tree.items) {
    const auto image = std::ranges::find(tree.images, item.image, &Image::image);
    Json& object = items.emplace_back(Json{{"depth", item.depth},
                                           {"kind", image != tree.images.end() ? image->name : ""},
                                           {"id", item.id},
                                           {"text", item.text}});
    if (item.checked) object["checked"] = *item.checked;
  }
  return items;
}

struct FieldValue {
  Json operator()(const Text& text) const { return text.en; }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

Json to_json(const Page& page) {
  Json json = Json::object();
  for (const Field& field : page.fields) json[field.name] = std::visit(FieldValue(), field.value);
  if (page.tree) json["items"] = to_json(*page.tree);
  if (page.text) json["text"] = *page.text;
  if (page.table) json["rows"] = to_json(*page.table);
  if (!page.older.empty()) json["older"] = page.older;
  if (page.count) json["count"] = {{"rows", page.count->rows}, {"or_more", page.count->or_more}};
  return json;
}

}  // namespace consoledb::console
