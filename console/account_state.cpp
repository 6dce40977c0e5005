#include "console/account_state.h"

#include "console/border.h"
#include "console/database.h"

namespace consoledb::console {

std::optional<std::string> account_state(int account) {
  const auto rows = find_rows("A.ID",
                              {"sha2(concat(length(A.Name),' ',A.Name,length(A.Pass),' ',A.Pass,A.Type,' ',A.SysModule,"
                               "' ',ifnull((select group_concat(P.DepID order by P.DepID) from QD_sys_AccountMan_Power "
                               "P where P.AccountID=A.ID),'')),256)"},
                              "QD_sys_AccountMan A where A.ID=" + std::to_string(account));
  if (rows.empty()) return std::nullopt;
  return shown(rows[0].texts[0]);
}

}  // namespace consoledb::console
