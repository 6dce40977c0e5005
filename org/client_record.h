#pragma once

/// @file
/// A client's record and its combo boxes, as both editors of clients read and write them.

#include <optional>

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "query/error_log.h"

namespace consoledb::org {

/// Where a client's record is read to.
struct ClientRecord {
  CString& pc_name;
  CString& work_group;
  CString& user_name;
  CString& remark;
  int& department;
  int& security_level;
  int& responsible_person;
};

/// No such client leaves the record as it is. @return whether the look-up ran. @throws UnreadableResult
bool read_client(int hdid, FailureLog log, const ClientRecord& record);

/// Writes what an editor changes. @return whether that succeeded.
bool write_client(int hdid, StatementLine line, const CString& user_name, const CString& remark, int responsible_person,
                  int security_level, int department) noexcept;

}  // namespace consoledb::org
