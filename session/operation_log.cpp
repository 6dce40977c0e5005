#include "consoledb/session.h"
#include "platform/local_time.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/global_db.h"
#include "session/log_text.h"

namespace consoledb {

int WriteOpLog(CString opType, CString opObject) noexcept {
  return guarded("Console!WriteOpLog   error:%d\n", 0, [&] {
    const platform::LocalTime now = platform::local_time();
    CString time;
    time.Format("%d-%d-%d %d:%d:%d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    constexpr const char* sql =
        "insert into QD_RemoveRecord_AdminOp(AccountID,OpType,OpObject,nTime) values(%d,'%s','%s','%s')";
    if (!execute("Console!WriteOpLog   mysql_real_query error:%s\n", sql, global_db.accountId, opType, opObject,
                 time)) {
      const SqlValue values[] = {global_db.accountId, opType, opObject, time};
      WriteLog("%s", without_conversions(Statement(sql, values).text()).c_str());
    }
    return 1;
  });
}

}  // namespace consoledb
