#include "console/named_rows.h"

#include "console/border.h"
#include "console/database.h"
#include "console/scope.h"

namespace consoledb::console {

const NamedRows account_rows = {.name = "account",
                                .title = {"帐户", "account"},
                                .view = "accounts",
                                .column = "id",
                                .from = "QD_sys_AccountMan",
                                .key = "ID",
                                .label = "Name"};

const NamedRows level_rows = {.name = "level",
                              .title = {"密级", "security level"},
                              .view = "levels",
                              .column = "id",
                              .from = "QD_sys_SecLevel",
                              .key = "ID",
                              .label = "SecLevel"};

const NamedRows person_rows = {.name = "person",
                               .title = {"责任人", "responsible person"},
                               .view = "persons",
                               .column = "id",
                               .from = "QD_sys_Leader",
                               .key = "ID",
                               .label = "Name"};

std::string find_row(const NamedRows& rows, int number) {
  std::string from = rows.from + " where " + rows.key + "=" + std::to_string(number);
  if (!rows.department.empty()) from += scope_clause(rows.department);
  const auto found = find_rows(rows.key, {rows.label.c_str()}, from);
  if (found.empty()) throw absent(rows.title, number);
  return shown(found[0].texts[0]);
}

}  // namespace consoledb::console
