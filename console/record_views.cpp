#include "console/record_views.h"

#include "console/catalogue.h"
#include "console/record_query.h"
#include "console/scope.h"

namespace consoledb::console {
namespace {

/// The days that were given, as conditions.
std::string period_clause(const RecordKind& kind, const Arguments& given) {
  const std::string time = kind.of_accounts ? "cast(T.nTime as datetime)" : "T.nTime";
  std::string clause;
  if (given.has("from")) clause += " and " + time + ">='" + day_of(given.text("from")).written() + " 00:00:00'";
  if (given.has("to")) clause += " and " + time + "<='" + day_of(given.text("to")).written() + " 23:59:59'";
  return clause;
}

}  // namespace

void show_asked(const RecordKind& kind, const ViewRequest& request, Page& page) {
  const Arguments& given = request.given;
  std::string conditions = request.conditions + period_clause(kind, given);
  if (given.has("client")) conditions += " and T.HDID=" + std::to_string(given.number("client"));
  if (given.has("department")) {
    conditions += department_clause("C.DepNameID", given.number("department"), given.has("below"));
  }
  show_records(kind, {.conditions = conditions, .older_than = given.text("older-than"), .limit = request.limit}, page);
}

Parameters record_options(const RecordKind& kind) {
  Parameters all;
  if (!kind.of_accounts) {
    all = {{.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
           department_option(),
           below_option()};
  }
  all.push_back(
      {.name = "from", .help = {"第一天，如 2026-01-31", "the first day, as in 2026-01-31"}, .kind = Kind::day});
  all.push_back({.name = "to", .help = {"最后一天", "the last day"}, .kind = Kind::day});
  return all;
}

std::vector<View> record_views() {
  std::vector<View> all;
  for (const RecordKind& kind : record_kinds()) {
    all.push_back({.about = {.group = "audit",
                             .name = kind.name,
                             .title = kind.title,
                             .module = kind.module,
                             .parameters = record_options(kind)},
                   .columns = kind.all_columns(),
                   .has_pages = true,
                   .changes = kind.changes,
                   .fill = [&kind](const ViewRequest& request, Page& page) { show_asked(kind, request, page); }});
  }
  return all;
}

}  // namespace consoledb::console
