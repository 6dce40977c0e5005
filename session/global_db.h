#pragma once

#include "consoledb/session.h"

namespace consoledb {

/// The one session object, built when the library loads.
extern DatabaseSession global_db;

/// The module that holds the string resources, and the caption of every message box, as init_database_server was
/// given them.
extern void* resModule;
extern CString msgCaption;

}  // namespace consoledb
