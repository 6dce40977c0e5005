#include <algorithm>

#include "console/accounts.h"
#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/named_rows.h"
#include "consoledb/admin.h"

namespace consoledb::console {
namespace {

const std::vector<Choice>& role_choices() {
  static const std::vector<Choice> all = {{"administrator", {"管理员", "sees and does all"}},
                                          {"operator", {"操作员", "changes departments and clients"}},
                                          {"auditor", {"审计员", "reads"}}};
  return all;
}

/// The choices stand in the order of the bits.
const std::vector<Choice>& module_choices() {
  static const std::vector<Choice> all = [] {
    std::vector<Choice> choices;
    unsigned bit = 1;
    for (const char* name : {"configuration", "maintenance", "patches", "security-audit", "behaviour", "assets",
                             "removable-storage", "audit-logs", "alarms", "encryption"}) {
      choices.push_back({name, name_of(static_cast<Right>(bit))});
      bit <<= 1;
    }
    return choices;
  }();
  return all;
}

unsigned bits_of(const std::vector<Choice>& choices, const std::vector<std::string>& chosen) {
  unsigned bits = 0;
  for (std::size_t at = 0; at < choices.size(); ++at) {
    if (std::ranges::find(chosen, choices[at].name) != chosen.end()) bits |= 1U << at;
  }
  return bits;
}

/// The names of the bits that are set, as the parameter takes them.
std::string chosen_of(const std::vector<Choice>& choices, unsigned bits) {
  std::string names;
  for (std::size_t at = 0; at < choices.size(); ++at) {
    if ((bits >> at & 1) != 0) names += (names.empty() ? "" : " ") + choices[at].name;
  }
  return names;
}

void take(const Arguments& given, AccountRecord& account) {
  if (given.has("name")) account.name = typed(given.text("name"));
  if (given.has("password")) account.password = typed(given.text("password"));
  if (given.has("remark")) account.remark = typed(given.text("remark"));
  if (given.has("role")) account.type = static_cast<int>(bits_of(role_choices(), given.texts("role")));
  if (given.has("module")) account.modules = bits_of(module_choices(), given.texts("module"));
  if (given.has("department")) account.departments = given.numbers("department");
  if (given.has("no-departments")) account.departments.clear();
}

/// Names tell accounts apart: the module finds a new one again by its name.
void require_free_name(const CString& name, int but) {
  if (count_rows("QD_sys_AccountMan where Name=" + literal(name) + " and ID<>" + std::to_string(but)) > 0) {
    throw Failure(Text{"已有同名帐户", "there is an account of this name"});
  }
}

/// What is asked of an account that need not fit the editor.
struct Head {
  CString name;
  bool is_administrator = false;
};

Head head_of(int id) {
  const auto rows = find_rows("ID", {"Name", "Type&1"}, "QD_sys_AccountMan where ID=" + std::to_string(id));
  if (rows.empty()) throw Failure(Text{"没有帐户 {}", "there is no account {}"}.with(id));
  return {.name = rows[0].texts[0], .is_administrator = rows[0].texts[1] == "1"};
}

int other_administrators(int id) { return count_rows("QD_sys_AccountMan where Type&1 and ID<>" + std::to_string(id)); }

void require_another_administrator(int id) {
  if (other_administrators(id) == 0) {
    throw Failure(Text{"至少应保留一个管理员", "one administrator is to stay"});
  }
}

void make(const Arguments& given, int /*target*/) {
  AccountRecord account;
  take(given, account);
  require_free_name(account.name, 0);
  save_account(0, account);
}

void edit(const Arguments& given, int target) {
  AccountRecord account = read_account(target);
  const bool was_administrator = (account.type & role::administrator) != 0;
  take(given, account);
  require_free_name(account.name, target);
  if (was_administrator && (account.type & role::administrator) == 0) require_another_administrator(target);
  save_account(target, account);
}

/// The module takes the account from a list's row, and its name for the log.
void erase(const Arguments& /*given*/, int target) {
  if (target == account_at_hand().id) {
    throw Failure(Text{"不能删除自己登录的帐户", "the account that is logged on is not deleted"});
  }
  const Head account = head_of(target);
  if (account.is_administrator) require_another_administrator(target);
  ui::MemoryList list({""});
  list.InsertItem(0, as_value(account.name).GetString());
  list.SetItemData(0, target);
  list.SelectItem(0, true);
  delete_system_account(&list);
}

Fields present(int target) {
  const AccountRecord account = read_account(target);
  std::string departments;
  for (const int department : account.departments) {
    departments += (departments.empty() ? "" : " ") + std::to_string(department);
  }
  return {{"name", {"名称", "name"}, shown(account.name)},
          {"role", {"角色", "roles"}, chosen_of(role_choices(), static_cast<unsigned>(account.type))},
          {"module", {"模块", "modules"}, chosen_of(module_choices(), account.modules)},
          {"department", {"部门编号", "departments"}, departments},
          {"remark", {"备注", "remark"}, shown(account.remark)}};
}

Text edit_question(const Arguments& /*given*/, int target) {
  return Text{"保存帐户“{}”：上次登录的地址和时间将被清除",
              "saves the account \"{}\": address and time of its last logon are lost"}
      .with(shown(read_account(target).name));
}

Text deletion(const Arguments& /*given*/, int target) {
  const std::string id = std::to_string(target);
  return Text{"删除帐户“{}”及其部门权限、{} 条登录记录和 {} 条操作记录",
              "deletes the account \"{}\" with its powers, the {} records of its logons and the {} of what it did"}
      .with(shown(head_of(target).name))
      .with(count_rows("QD_RemoveRecord_AccountLog where AccountID=" + id))
      .with(count_rows("QD_RemoveRecord_AdminOp where AccountID=" + id));
}

Parameters editable(bool is_new) {
  return {{.name = "name", .help = {"名称", "its name"}, .required = is_new, .lowest = 1, .highest = 64},
          {.name = "password",
           .help = {"密码", "its password"},
           .kind = Kind::password,
           .required = is_new,
           .lowest = 1,
           .highest = 64},
          {.name = "role",
           .help = {"角色，可给多个", "a role; there may be several"},
           .kind = Kind::choice,
           .required = is_new,
           .many = true,
           .choices = role_choices()},
          {.name = "module",
           .help = {"可用的模块，可给多个", "a module that it may use; there may be several"},
           .kind = Kind::choice,
           .many = true,
           .choices = module_choices()},
          {.name = "department",
           .help = {"有权的部门编号，可给多个", "a department that it has power over; there may be several"},
           .kind = Kind::department,
           .many = true},
          {.name = "remark", .help = {"备注", "a remark"}, .highest = 255}};
}

Parameter accounts(bool many) {
  return {.name = "account",
          .help = {"帐户编号", "the account's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &account_rows};
}

}  // namespace

std::vector<Action> account_actions() {
  Parameters edited = editable(false);
  edited.insert(edited.begin(), accounts(false));
  edited.push_back(
      {.name = "no-departments", .help = {"不再有权于任何部门", "take all its departments away"}, .kind = Kind::flag});
  return {
      {.about = {.name = "new-account",
                 .title = {"新建帐户", "create an account"},
                 .module = Right::configuration,
                 .audience = Audience::administrators,
                 .parameters = editable(true)},
       .beside = "accounts",
       .perform = make,
       .turn = "accounts",
       .log_action = "新建登录账户",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }},
      {.about = {.name = "edit-account",
                 .title = {"修改帐户；未给的保持不变", "change an account; what is not given stays"},
                 .module = Right::configuration,
                 .audience = Audience::administrators,
                 .parameters = edited},
       .target = "account",
       .present = present,
       .confirmation = edit_question,
       .perform = edit,
       .turn = "accounts",
       .log_action = "修改登录账户"},
      {.about = {.name = "delete-accounts",
                 .title = {"删除帐户", "delete accounts"},
                 .module = Right::configuration,
                 .audience = Audience::administrators,
                 .parameters = {accounts(true)}},
       .target = "account",
       .present = present,
       .confirmation = deletion,
       .perform = erase,
       .turn = "accounts"},
  };
}

}  // namespace consoledb::console
