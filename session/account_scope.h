#pragma once

#include "session/global_db.h"

namespace consoledb::session {

/// Whether the logged-on account sees every department: it is an administrator. Any other account sees what
/// QD_sys_AccountMan_Power grants it. Asked whenever a statement is built, so that a changed role counts at once.
inline bool sees_every_department() noexcept { return (global_db.accountType & 1) != 0; }

}  // namespace consoledb::session
