#pragma once

/// @file
/// Settings, the database session, the error log and message boxes.

#include <mysql.h>

#include <cstdint>

#include "consoledb/cstring.h"
#include "consoledb/desktop.h"
#include "consoledb/export.h"

namespace consoledb {

/// The process-wide session object. The module owns the one instance; a host reads it, and may write the logon
/// fields and `desktop`. Not locked: user-interface thread only.
class DatabaseSession {
 public:
  /// Reads the settings file; the login is fixed.
  DatabaseSession();
  DatabaseSession(const DatabaseSession&) = delete;
  DatabaseSession& operator=(const DatabaseSession&) = delete;
  /// The link to the system server and its threads were ended before; the database connections stay open. It stands
  /// here so that a host has the type information, which sanitizers ask for: the library hides its own.
  virtual ~DatabaseSession() = default;

  std::uint16_t port;             ///< database port, the low 16 bits of the setting
  CString host;                   ///< database host
  CString password;               ///< database password
  CString account;                ///< database login
  CString sysSvrIp;               ///< system server address, the decimal text of a 32-bit number
  CString reservedText;           ///< always empty
  CString lastAccount;            ///< name of the last administrator who logged on
  CString reservedText2;          ///< always empty
  MYSQL auxDb{};                  ///< for look-ups made while a result is open on mainDb
  MYSQL mainDb{};                 ///< for every ordinary query
  std::int32_t accountId = 0;     ///< ID of the logged-on administrator, 0 before logon
  std::int32_t accountType = 0;   ///< its role bits; bit 0 set: sees every department
  std::int32_t moduleRights = 0;  ///< its console modules, a bit mask
  std::intptr_t svrSocket = -1;   ///< link to the system server, -1 when closed
  std::int32_t logonTime = 0;     ///< hour * 10000 + minute * 100 + second of the logon; heartbeats send it
  std::intptr_t recvThread = -1;  ///< receive thread handle, -1 when none
  std::intptr_t sendLock = -1;    ///< the named lock that serialises sends, -1 before it is made
  CString consoleCaption;         ///< caption of the window that receives forwarded messages
  Desktop* desktop = nullptr;     ///< the host's desktop; null: the default one. Host-owned.
};

/// What the console shows of the session, see get_global_sys_db_inf.
struct SystemDatabaseInfo {
  std::uint16_t port = 0;         ///< database port
  CString host;                   ///< database host
  CString password;               ///< database password
  CString account;                ///< database login
  CString sysSvrIp;               ///< system server address, dotted form
  CString reservedText;           ///< always empty
  CString lastAccount;            ///< name of the last administrator who logged on
  std::int32_t accountId = 0;     ///< ID of the logged-on administrator
  std::int32_t accountType = 0;   ///< its role bits
  std::int32_t moduleRights = 0;  ///< its console modules
  std::int32_t logonTime = 0;     ///< time of the logon, as in DatabaseSession
};

// --- session -------------------------------------------------------------------------------------------------

/// Prepares both connection handles and stores the module that holds the string resources (null where there is
/// none) and the caption of every message box. A later call only stores the two again.
CONSOLEDB_EXPORT void init_database_server(void* resModule, CString caption) noexcept;

/// Opens both connections to database QDsoftdb, by TCP. When both stand, saves the host in the
/// settings and keeps the login in the session object.
/// @return 1 when the main connection stands (also when it stood before: then nothing changes), else 0. When only
/// the auxiliary connection fails the result is 1, one line is logged, and nothing is saved or kept.
CONSOLEDB_EXPORT int connect_batabase_server(CString host, CString user, CString password, int port) noexcept;

/// @return the session object; never null, valid as long as the module is loaded.
CONSOLEDB_EXPORT DatabaseSession* get_global_initdb() noexcept;

/// @return one static record, refreshed from the session object at each call; never null.
CONSOLEDB_EXPORT SystemDatabaseInfo* get_global_sys_db_inf() noexcept;

/// Checks an administrator's name and password, byte by byte, and fills the logon fields of the session object; the
/// module rights are those of the account that are installed here ([AppInterface] 1 to 10, added up). Then saves the
/// name in the settings, and writes the account's LastTime and a row of the logon log (not where this machine's name
/// does not resolve); a failure of these is logged only. Several matching accounts: the last counts.
/// @return 1, or 0 where no account matches or the look-up fails (silently): then nothing changes.
/// Reads and writes QD_sys_AccountMan, writes QD_RemoveRecord_AccountLog. Safe to do again, with a second row in
/// the logon log.
CONSOLEDB_EXPORT int logon_as_user(CString name, CString password) noexcept;

/// Records an administrator's action and its object under the logged-on account (0 before logon). Where the row cannot
/// be written, the failure and then the statement are logged. @return 1, 0 only where an exception was caught.
/// Writes QD_RemoveRecord_AdminOp. Not safe to do again: that records it twice.
CONSOLEDB_EXPORT int WriteOpLog(CString opType, CString opObject) noexcept;

// --- settings: QDSet.ini in the working directory, read afresh at each call ------------------------------------

/// @return [DataServer] Dip, "127.0.0.1" where it is missing. Values are cut to 259 bytes.
CONSOLEDB_EXPORT CString get_database_ip() noexcept;
/// Writes [DataServer] Dip as given; a failure is ignored.
CONSOLEDB_EXPORT void set_database_ip(CString host) noexcept;
/// @return [DataServer] Port, 3006 where it is missing.
CONSOLEDB_EXPORT int get_database_svr_port() noexcept;
/// @return the fixed database login.
CONSOLEDB_EXPORT CString get_database_account() noexcept;
/// @return the fixed database password.
CONSOLEDB_EXPORT CString get_database_password() noexcept;
/// @return [Server] Sip, the system server's address as the decimal text of a 32-bit number whose most
/// significant byte is the first octet; "127.0.0.1" where it is missing.
CONSOLEDB_EXPORT CString get_system_svr_ip_dword() noexcept;
/// Writes [Server] Sip as given.
CONSOLEDB_EXPORT void set_system_svr_ip(CString address) noexcept;
/// @return [Server] Account, "admin" where it is missing.
CONSOLEDB_EXPORT CString get_last_system_logon_account() noexcept;
/// Writes [Server] Account as given.
CONSOLEDB_EXPORT void set_system_last_account(CString account) noexcept;

// --- error log and messages ------------------------------------------------------------------------------------

/// Appends one entry to the error log: local time, two blanks, the printf-formatted message. Adds no line break.
/// @return the number of characters of the message, 0 where the log cannot be opened (nothing is written then).
CONSOLEDB_EXPORT int WriteLog(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));

/// Shows the string resource `id` (254 bytes at most; empty where there is none) with an exclamation mark.
/// @return the desktop's answer, see message_box.
CONSOLEDB_EXPORT int simplemsgbox(unsigned id) noexcept;
/// Shows a text with an exclamation mark.
CONSOLEDB_EXPORT void simplemsgboxstr(CString text) noexcept;
/// Asks a yes-or-no question. @return message_box::yes or message_box::no.
CONSOLEDB_EXPORT int simplemsgboxstryesno(CString text) noexcept;

}  // namespace consoledb
