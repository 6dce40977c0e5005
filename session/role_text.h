#pragma once

#include "consoledb/cstring.h"

namespace consoledb {

/// The names of the roles that an account's type has.
inline CString role_text(int type) {
  CString text;
  if ((type & 1) != 0) text += "管理员 ";
  if ((type & 2) != 0) text += "操作员 ";
  if ((type & 4) != 0) text += "审计员";
  return text;
}

}  // namespace consoledb
