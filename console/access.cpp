#include "console/access.h"

#include "consoledb/session.h"

namespace consoledb::console {

Account account_at_hand() {
  const DatabaseSession& session = *get_global_initdb();
  return {.id = session.accountId, .type = session.accountType, .rights = static_cast<unsigned>(session.moduleRights)};
}

Text name_of(Right module) {
  switch (module) {
    case Right::configuration:
      return {"系统配置", "system configuration"};
    case Right::maintenance:
      return {"终端维护", "endpoint maintenance"};
    case Right::patches:
      return {"补丁分发", "patch distribution"};
    case Right::security_audit:
      return {"安全审计", "security audit"};
    case Right::behaviour:
      return {"行为管理", "behaviour management"};
    case Right::assets:
      return {"资产管理", "asset management"};
    case Right::removable_storage:
      return {"移动存储", "removable storage"};
    case Right::audit_logs:
      return {"审计日志", "audit logs"};
    case Right::alarms:
      return {"告警信息", "alarm information"};
    case Right::encryption:
      return {"文件加密", "file encryption"};
    case Right::none:
      break;
  }
  return {};
}

std::optional<Text> refusal(const Account& account, Right module, Audience audience, bool changes) {
  if (changes && !account.is_logged_on()) return Text{"未登录，不能更改", "without a logon nothing is changed"};
  if (!account.has(module)) {
    return Text{"帐户没有“{}”模块的权限", "the account has no right to the module \"{}\""}.with(name_of(module));
  }
  if (audience == Audience::administrators && !account.sees_all()) {
    return Text{"只有管理员可以", "this is for administrators"};
  }
  if (audience == Audience::operators && (account.type & (role::administrator | role::operates)) == 0) {
    return Text{"只有管理员和操作员可以", "this is for administrators and operators"};
  }
  return std::nullopt;
}

}  // namespace consoledb::console
