#pragma once

/// @file
/// consoledb: the data layer of the administration console.
///
/// Conventions that hold for every export:
///  1. Thread. All exports are called on the console's user-interface thread; where one may be called from others, it
///     says so. The desktop is called on the thread that receives the system server's messages, too.
///  2. Order. `init_database_server`, then `connect_batabase_server`, then anything. An export that is called too
///     early gives its usual log line and failure value.
///  3. Ownership. Controls and out-parameters belong to the host and are used during the call only. A `CString`
///     passed by value is the module's copy. Pointers that an export returns stay the module's.
///  4. Encoding. Every text is GBK (code page 936).
///  5. Failure. No exception leaves an export. A failure is written to the error log ("c:\ConsoleError.txt";
///     elsewhere than on Windows "./ConsoleError.txt") and told by the documented value,
///     unless the export's description says otherwise. No message box tells of the
///     database, but for the account that save_system_account_inf does not find again.
///  6. Required pointers. A null control or out-parameter takes the export's exception path.
///  7. Values. Text values go into statements as they are. A value that would end its own quotes makes the
///     statement fail under its usual log line; it is not sent.
///  8. Time. A connect waits 5 s at each of its reads from the server; a query may be silent for 300 s; after a
///     connection timed out, its statements fail at once for 10 s.
///  9. Freshness. Nothing is cached between calls.
///  10. Once. The module does nothing a second time by itself, also where the server proposes it ("Deadlock found",
///     on a replicated database). A call that failed may have written all the same, or a part, and no statement twice.
///     Exports that only read may always be called again. Those that write say of themselves whether they are "safe
///     to do again": whether two calls leave what one would have left.

#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "consoledb/clientsvc.h"
#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/desktop.h"
#include "consoledb/docsec.h"
#include "consoledb/export.h"
#include "consoledb/file.h"
#include "consoledb/lists.h"
#include "consoledb/org.h"
#include "consoledb/packet.h"
#include "consoledb/policy.h"
#include "consoledb/serverlink.h"
#include "consoledb/session.h"
#include "consoledb/tree_walk.h"
