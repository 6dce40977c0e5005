#include "console/accounts.h"

#include <algorithm>
#include <utility>

#include "console/access.h"
#include "console/border.h"
#include "console/database.h"
#include "consoledb/admin.h"

namespace consoledb::console {
namespace {

constexpr unsigned module_count = 10;

template <std::size_t... module>
int read(int id, AccountRecord& account, int* departments, std::index_sequence<module...> /*modules*/) {
  std::array<int, sizeof...(module)> modules{};
  int administrator = 0;
  int operates = 0;
  int audits = 0;
  CString names;
  const int done = get_system_account_inf(id, &account.name, &account.password, &administrator, &operates, &audits,
                                          &modules[module]..., &account.remark, &names, departments);
  account.type = (administrator != 0 ? role::administrator : 0) + (operates != 0 ? role::operates : 0) +
                 (audits != 0 ? role::audits : 0);
  account.modules = ((modules[module] != 0 ? 1U << module : 0U) + ...);
  return done;
}

template <std::size_t... module>
int save(int id, const AccountRecord& account, int* departments, std::index_sequence<module...> /*modules*/) {
  return save_system_account_inf(id, as_value(account.name), as_value(account.password),
                                 account.type & role::administrator, account.type & role::operates,
                                 account.type & role::audits, static_cast<int>(account.modules & (1U << module))...,
                                 as_value(account.remark), "", departments);
}

}  // namespace

AccountRecord read_account(int id) {
  const std::string of_account = "QD_sys_AccountMan_Power where AccountID=" + std::to_string(id);
  if (count_rows(of_account) > static_cast<int>(most_departments)) {
    throw Failure(Text{"该帐户有权的部门超过 {} 个，编辑器会丢失其余的，因此不打开",
                       "the account has power over more than {} departments; the editor would drop the rest, so it is "
                       "not opened"}
                      .with(static_cast<long long>(most_departments)));
  }
  AccountRecord account;
  std::array<int, most_departments> departments{};
  if (read(id, account, departments.data(), std::make_index_sequence<module_count>()) == 0) {
    throw Failure(Text{"无法读取帐户", "the account cannot be read"});
  }
  for (const int department : departments) {
    if (department != 0) account.departments.push_back(department);
  }
  return account;
}

void save_account(int id, const AccountRecord& account) {
  if (account.departments.size() > most_departments) {
    throw Failure(Text{"最多 {} 个部门", "{} departments at most"}.with(static_cast<long long>(most_departments)));
  }
  std::array<int, most_departments> departments{};
  std::ranges::copy(account.departments, departments.begin());
  if (save(id, account, departments.data(), std::make_index_sequence<module_count>()) == 0) {
    throw Failure(Text{"保存失败", "it was not saved"});
  }
}

Text role_names(int type) {
  Text names;
  const auto add = [&](int bit, const Text& name) {
    if ((type & bit) == 0) return;
    names.zh += (names.zh.empty() ? "" : "、") + name.zh;
    names.en += (names.en.empty() ? "" : ", ") + name.en;
  };
  add(role::administrator, {"管理员", "administrator"});
  add(role::operates, {"操作员", "operator"});
  add(role::audits, {"审计员", "auditor"});
  return names.empty() ? Text{"无", "none"} : names;
}

Text module_names(unsigned modules) {
  Text names;
  for (unsigned bit = 0; bit < module_count; ++bit) {
    if ((modules & (1U << bit)) == 0) continue;
    const Text name = name_of(static_cast<Right>(1U << bit));
    names.zh += (names.zh.empty() ? "" : "、") + name.zh;
    names.en += (names.en.empty() ? "" : ", ") + name.en;
  }
  return names.empty() ? Text{"无", "none"} : names;
}

}  // namespace consoledb::console
