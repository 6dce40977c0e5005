#pragma once

#include "query/rows.h"

namespace consoledb {

/// A cell's text: the names of the roles that the account type in a column has.
inline const char* role_names(const Row& row, unsigned column, CString& space) {
  const int type = row.integer(column);
  space.Empty();
  if ((type & 1) != 0) space += "管理员 ";
  if ((type & 2) != 0) space += "操作员 ";
  if ((type & 4) != 0) space += "审计员";
  return space.GetString();
}

}  // namespace consoledb
