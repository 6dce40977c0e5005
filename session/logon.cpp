#include "consoledb/session.h"

#include <atomic>

#include "platform/host_address.h"
#include "platform/local_time.h"
#include "platform/settings_file.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/global_db.h"

namespace consoledb {
namespace {

/// The modules that are installed: the sum of the keys "1" to "10". Each is meant to hold a bit of its own.
int installed_modules() {
  int sum = 0;
  for (int key = 1; key <= 10; ++key) {
    sum += platform::read_setting_integer("AppInterface", std::to_string(key).c_str(), 0);
  }
  return sum;
}

struct Account {
  int id, type, modules;
};

/// The account with this name and password, the last of several.
std::optional<Account> find_account(const CString& name, const CString& password) {
  std::optional<Account> account;
  Rows rows = query(main_db(), silent,
                    "Select ID,Type,SysModule from QD_sys_AccountMan where Name='%s' and Pass ='%s' ", name, password);
  for (const auto& [id, type, modules] : rows.as<int, int, int>()) account = {id, type, modules};
  return rows.ok() ? account : std::nullopt;
}

void record_logon(const platform::LocalTime& now) {
  CString time;
  time.Format("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
  execute("Console!connect_batabase_server  mysql_real_query:%s,GetLastError:%d\n",
          "update QD_sys_AccountMan set LastTime='%s' where ID='%d'", time, global_db.accountId);
  if (const auto address = platform::own_address()) {
    execute("Console!CLogonDlg::OnOK  账户登录日志 mysql_real_query error:%s\n",
            "insert into QD_RemoveRecord_AccountLog(AccountID,IP,nTime) values(%d,'%s','%s')", global_db.accountId,
            address->c_str(), time);
  }
}

}  // namespace

int logon_as_user(CString name, CString password) noexcept {
  return guarded("Console!CLogonDlg::OnOK   error:%d\n", 0, [&] {
    const std::optional<Account> account = find_account(name, password);
    if (!account) return 0;
    global_db.accountId = account->id;
    global_db.accountType = account->type;
    global_db.moduleRights = account->modules & installed_modules();
    set_system_last_account(name);

    const platform::LocalTime now = platform::local_time();
    std::atomic_ref(global_db.logonTime) = now.hour * 10000 + now.minute * 100 + now.second;  // the heartbeat reads it
    record_logon(now);
    return 1;
  });
}

}  // namespace consoledb
