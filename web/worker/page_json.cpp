#include "web/worker/page_json.h"

#include <algorithm>

#include "console/border.h"
#include "console/describe.h"

namespace consoledb::web {

using namespace console;

namespace {

Json to_json(const Fields& fields, Language language) {
  Json all = Json::array();
  for (const Field& field : fields) {
    Json& one = all.emplace_back(Json{{"name", field.name}, {"title", field.title.in(language)}});
    if (const auto* text = std::get_if<Text>(&field.value)) {
      one["value"] = text->in(language);
    } else if (const auto* number = std::get_if<int>(&field.value)) {
      one["value"] = *number;
    } else if (const auto* flag = std::get_if<bool>(&field.value)) {
      one["value"] = *flag;
    } else {
      one["value"] = std::get<std::string>(field.value);
    }
  }
  return all;
}

Json to_json(const Tree& tree, Language language) {
  Json items = Json::array();
  for (const Tree::Item& item : tree.items) {
    Json& one = items.emplace_back(Json{{"depth", item.depth}, {"id", item.id}, {"text", item.text}});
    const auto image = std::ranges::find(tree.images, item.image, &Image::image);
    if (image != tree.images.end()) {
      one["kind"] = image->name;
      one["title"] = image->title.in(language);
    }
    if (item.checked) one["checked"] = *item.checked;
  }
  return Json{{"items", std::move(items)}};
}

Json to_json(const Table& table, Language language) {
  Json columns = Json::array();
  for (const Column& column : table.columns) {
    columns.push_back({{"name", column.name}, {"title", column.title.in(language)}, {"kind", name_of(column.kind)}});
  }
  Json rows = Json::array();
  for (const Table::Row& row : table.rows) {
    Json cells = Json::array();
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
      std::string text = cell_text(table.columns[at], row.cells[at], language);
      if (row.cells[at].checked) {
        cells.push_back({{"text", std::move(text)}, {"checked", *row.cells[at].checked}});
      } else {
        cells.push_back(std::move(text));
      }
    }
    Json& one = rows.emplace_back(Json{{"id", row.id}, {"cells", std::move(cells)}});
    if (row.checked) one["checked"] = *row.checked;
  }
  return Json{{"columns", std::move(columns)}, {"rows", std::move(rows)}};
}

}  // namespace

Json to_json(const Shown& shown, Language language) {
  const Page& page = shown.page;
  Json json = Json::object();
  if (!page.fields.empty()) json["fields"] = to_json(page.fields, language);
  if (page.tree) json["tree"] = to_json(*page.tree, language);
  if (page.table) json["table"] = to_json(*page.table, language);
  if (page.text) json["text"] = *page.text;
  for (const Text& note : page.notes) json["notes"].push_back(printable(note.in(language)));
  if (!page.older.empty()) json["older"] = page.older;
  if (page.count) json["count"] = {{"rows", page.count->rows}, {"or_more", page.count->or_more}};
  if (!shown.failures.empty()) json["failures"] = shown.failures;
  return json;
}

Json to_json(const Form& form, Language language) {
  Json json = {{"present", to_json(form.present, language)}, {"confirmations", Json::array()}};
  for (const Text& text : form.confirmations) json["confirmations"].push_back(printable(text.in(language)));
  return json;
}

Json to_json(const Result& result, Language language) {
  Json json = {{"target", result.target}, {"name", result.name}, {"done", result.done}};
  if (!result.told.empty()) json["told"] = printable(result.told.in(language));
  if (!result.failure.empty()) json["failure"] = printable(result.failure.in(language));
  return json;
}

}  // namespace consoledb::web
