#include <algorithm>
#include <array>

#include "console/accounts.h"
#include "console/border.h"
#include "console/catalogue.h"
#include "console/clean_up_kinds.h"
#include "console/database.h"
#include "console/named_rows.h"
#include "consoledb/admin.h"

namespace consoledb::console {
namespace {

const std::vector<Text> role_words = {{"管理员", "administrator"}, {"操作员", "operator"}, {"审计员", "auditor"}};

const Columns account_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"account", {"帐户", "account"}},
    {"roles", {"角色", "roles"}, ColumnKind::text, "", role_words},
    {"address", {"上次登录地址", "last address"}, ColumnKind::address},
    {"time", {"上次登录时间", "last logon"}, ColumnKind::time},
    {"remark", {"备注", "remark"}},
};
const Columns level_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"level", {"密级", "security level"}},
    {"remark", {"备注", "remark"}},
};
const Columns person_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"person", {"责任人", "responsible person"}},
    {"remark", {"备注", "remark"}},
};

Columns clean_up_columns() {
  std::vector<Text> titles;
  for (const CleanUpKind& kind : clean_up_kinds()) titles.push_back(kind.title);
  return {
      {"kind", {"种类", "kind"}},
      {"title", {"记录", "records"}, ColumnKind::text, "", titles},
      {"days", {"保留天数（0 为永久）", "kept for days (0: for ever)"}, ColumnKind::number},
      {"count", {"现有", "there are"}, ColumnKind::number},
  };
}

template <auto filler>
void show_list(const Columns& columns, Page& page) {
  ui::MemoryList list{std::vector<CString>(columns.size())};
  filler(&list);
  page.table = table_of(list, columns);
}

void show_accounts(const ViewRequest& /*request*/, Page& page) {
  show_list<update_system_account_list>(account_columns, page);
}
void show_levels(const ViewRequest& /*request*/, Page& page) { show_list<update_security_list>(level_columns, page); }
void show_persons(const ViewRequest& /*request*/, Page& page) { show_list<update_leader_list>(person_columns, page); }

/// Without its password.
void show_account(const ViewRequest& request, Page& page) {
  const AccountRecord account = read_account(request.given.number("account"));
  page.fields = {{"account", {"帐户", "account"}, shown(account.name)},
                 {"roles", {"角色", "roles"}, role_names(account.type)},
                 {"modules", {"模块", "modules"}, module_names(account.modules)},
                 {"remark", {"备注", "remark"}, shown(account.remark)}};
  std::array<int, most_departments> chosen{};
  std::ranges::copy(account.departments, chosen.begin());
  ui::MemoryTree tree;
  InsertDep(&tree, nullptr, 0, chosen.data());
  page.tree = tree_of(tree, {{0, "department", {"部门", "department"}}}, true);
}

void show_clean_up(const ViewRequest& /*request*/, Page& page) {
  constexpr int counted = 100'000;
  const CleanUpSettings settings = read_clean_up();
  Table& table = page.table.emplace(Table{.columns = clean_up_columns()});
  for (std::size_t at = 0; at < settings.size(); ++at) {
    const CleanUpKind& kind = clean_up_kinds()[at];
    std::string count;
    if (kind.where) count = std::to_string(count_rows(kind.where->table, counted));
    if (count == std::to_string(counted)) count += "+";
    table.rows.push_back({.id = static_cast<std::intptr_t>(at) + 1,
                          .cells = {{kind.name}, {kind.title.zh}, {std::to_string(settings[at])}, {count}}});
  }
}

void show_self(const ViewRequest& /*request*/, Page& page) {
  const Account account = account_at_hand();
  if (!account.is_logged_on()) {
    const Text nobody = account.sees_all() ? Text{"未登录：可读全部，不能更改", "none: reads all, changes nothing"}
                                           : Text{"未登录", "none"};
    page.fields = {{"account", {"帐户", "account"}, nobody}};
    return;
  }
  const auto rows = find_rows("ID", {"Name"}, "QD_sys_AccountMan where ID=" + std::to_string(account.id));
  const auto powers = find_rows("DepID", {"DepName"},
                                "QD_sys_AccountMan_Power join QD_sys_DepartMent on QD_sys_DepartMent.ID=DepID where "
                                "AccountID=" +
                                    std::to_string(account.id) + " order by DepID limit " + std::to_string(most_rows));
  std::string departments;
  for (const FoundRow& row : powers) {
    departments += (departments.empty() ? "" : "; ") + std::to_string(row.key) + " " + shown(row.texts[0]);
  }
  const Text seen = account.sees_all() ? Text{"全部", "all"} : Text{departments, departments};
  page.fields = {{"account", {"帐户", "account"}, rows.empty() ? "" : shown(rows[0].texts[0])},
                 {"roles", {"角色", "roles"}, role_names(account.type)},
                 {"modules", {"模块", "modules"}, module_names(account.rights)},
                 {"departments", {"部门", "departments"}, seen}};
}

}  // namespace

std::vector<View> administration_views() {
  const Parameter account = {.name = "account",
                             .help = {"帐户编号", "the account's number"},
                             .kind = Kind::row,
                             .required = true,
                             .rows = &account_rows};
  return {
      {.about = {.name = "self", .title = {"登录的帐户及其权限", "the account that is logged on, and what it may"}},
       .fill = show_self},
      {.about = {.name = "accounts",
                 .title = {"帐户及其角色", "the accounts with their roles"},
                 .module = Right::configuration,
                 .audience = Audience::administrators},
       .columns = account_columns,
       .fill = show_accounts},
      {.about = {.name = "account",
                 .title = {"一个帐户及其部门", "one account with its departments"},
                 .module = Right::configuration,
                 .audience = Audience::administrators,
                 .parameters = {account}},
       .fill = show_account},
      {.about = {.name = "levels", .title = {"密级", "security levels"}, .module = Right::maintenance},
       .columns = level_columns,
       .fill = show_levels},
      {.about = {.name = "persons", .title = {"责任人", "responsible persons"}, .module = Right::maintenance},
       .columns = person_columns,
       .fill = show_persons},
      {.about = {.name = "cleanup",
                 .title = {"各种记录的保留天数和数量", "for how many days records are kept, and how many there are"},
                 .module = Right::configuration,
                 .audience = Audience::administrators},
       .columns = clean_up_columns(),
       .fill = show_clean_up},
  };
}

}  // namespace consoledb::console
