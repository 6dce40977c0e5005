#include "console/describe.h"

#include "console/named_rows.h"

namespace consoledb::console {
namespace {

std::string kind_of(const Parameter& parameter) {
  switch (parameter.kind) {
    case Kind::number:
      return "number";
    case Kind::text:
      return "text";
    case Kind::lines:
      return "lines";
    case Kind::password:
      return "password";
    case Kind::day:
      return "day";
    case Kind::address:
      return "address";
    case Kind::choice:
      return "choice";
    case Kind::flag:
      return "flag";
    case Kind::condition:
      return "condition";
    case Kind::column:
      return "column";
    case Kind::position:
      return "position";
    case Kind::file_to_read:
      return "file_to_read";
    case Kind::file_to_write:
      return "file_to_write";
    case Kind::client:
      return "client";
    case Kind::department:
      return "department";
    case Kind::row:
      return parameter.rows->name;
    case Kind::record:
      return "record";
  }
  return "";
}

Json describe(const Parameter& parameter, Language language) {
  Json json = {{"name", parameter.name},
               {"help", parameter.help.in(language)},
               {"kind", kind_of(parameter)},
               {"required", parameter.required},
               {"many", parameter.many}};
  if (parameter.kind == Kind::number || parameter.kind == Kind::text || parameter.kind == Kind::password) {
    json["lowest"] = parameter.lowest;
    json["highest"] = parameter.highest;
  }
  for (const Choice& choice : parameter.choices) {
    json["choices"].push_back({{"name", choice.name}, {"title", choice.title.in(language)}});
  }
  if (const Source source = source_of(parameter); !source.view.empty()) {
    json["source"] = {{"view", source.view}, {"column", source.column}};
  }
  return json;
}

Json describe(const Description& about, const Parameters& parameters, Language language) {
  Json json = {{"name", about.full_name()},
               {"title", about.title.in(language)},
               {"module", console::name_of(about.module).in(language)},
               {"parameters", Json::array()}};
  for (const Parameter& parameter : parameters) json["parameters"].push_back(describe(parameter, language));
  return json;
}

Json describe(const View& view, Language language) {
  Json json = describe(view.about, view.all_parameters(), language);
  for (const Column& column : view.columns) {
    const bool is_queried = !column.sql.empty();
    json["columns"].push_back({{"name", column.name},
                               {"title", column.title.in(language)},
                               {"kind", name_of(column.kind)},
                               {"conditions", is_queried},
                               {"sorts", !view.read || is_queried || !column.order.empty()}});
  }
  if (!view.changes.empty()) json["changes"] = view.changes.in(language);
  return json;
}

Json describe(const Action& action, Language language) {
  Json json = describe(action.about, action.about.parameters, language);
  if (!action.target.empty()) json["target"] = action.target;
  if (!action.beside.empty()) json["beside"] = action.beside;
  json["asks"] = static_cast<bool>(action.confirmation);
  return json;
}

}  // namespace

const char* name_of(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::text:
      return "text";
    case ColumnKind::number:
      return "number";
    case ColumnKind::time:
      return "time";
    case ColumnKind::day:
      return "day";
    case ColumnKind::time_of_day:
      return "time_of_day";
    case ColumnKind::address:
      return "address";
  }
  return "";
}

Json describe(Language language) {
  const Account account = account_at_hand();
  Json json = {{"views", Json::array()}, {"actions", Json::array()}};
  for (const View& view : views()) {
    if (refusal(account, view.about.module, view.about.audience, !view.changes.empty())) continue;
    json["views"].push_back(describe(view, language));
  }
  for (const Action& action : actions()) {
    if (refusal(account, action.about.module, action.about.audience, true)) continue;
    json["actions"].push_back(describe(action, language));
  }
  return json;
}

}  // namespace consoledb::console
