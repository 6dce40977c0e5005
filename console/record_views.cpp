#include "console/record_views.h"

#include "console/catalogue.h"
#include "console/record_kinds.h"
#include "console/record_reading.h"

namespace consoledb::console {

Parameters record_options(const RecordKind& kind) {
  Parameters all;
  if (!kind.of_accounts) {
    all = {{.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
           department_option(),
           below_option(),
           {.name = "of",
            .help = {"这些终端的：用户名、计算机名、IP、MAC 或编号，一行一个或以逗号分隔",
                     "of these clients: users, computers, IP or MAC addresses or numbers, a line each or with commas "
                     "between"},
            .kind = Kind::lines,
            .many = true}};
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
                   .read = [&kind](const ViewRequest& request) { return read_records(kind, request); }});
  }
  return all;
}

}  // namespace consoledb::console
