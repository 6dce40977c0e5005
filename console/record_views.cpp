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

void show(const RecordKind& kind, const ViewRequest& request, Page& page) {
  const Arguments& given = request.given;
  std::string conditions = request.conditions + period_clause(kind, given);
  if (given.has("client")) conditions += " and T.HDID=" + std::to_string(given.number("client"));
  if (given.has("department")) {
    conditions += department_clause("C.DepNameID", given.number("department"), given.has("below"));
  }
  show_records(kind, {.conditions = conditions, .older_than = given.text("older-than"), .limit = request.limit}, page);
}

}  // namespace

std::vector<View> record_views() {
  const Parameters of_clients = {
      {.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
      department_option(),
      below_option()};
  const Parameters period = {
      {.name = "from", .help = {"第一天，如 2026-01-31", "the first day, as in 2026-01-31"}, .kind = Kind::day},
      {.name = "to", .help = {"最后一天", "the last day"}, .kind = Kind::day}};
  std::vector<View> all;
  for (const RecordKind& kind : record_kinds()) {
    Parameters parameters = kind.of_accounts ? Parameters{} : of_clients;
    parameters.insert(parameters.end(), period.begin(), period.end());
    all.push_back({.about = {.group = "audit",
                             .name = kind.name,
                             .title = kind.title,
                             .module = kind.module,
                             .parameters = parameters},
                   .columns = kind.all_columns(),
                   .has_pages = true,
                   .changes = kind.changes,
                   .fill = [&kind](const ViewRequest& request, Page& page) { show(kind, request, page); }});
  }
  return all;
}

}  // namespace consoledb::console
