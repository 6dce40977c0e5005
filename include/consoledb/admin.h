#pragma once

/// @file
/// System administration: security levels, responsible persons, and the clean-up of records.
///
/// In both reference tables the row with ID 1 is reserved: it is never listed here, so it is neither edited nor
/// deleted.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

// --- security levels and responsible persons ---------------------------------------------------------------------

/// Empties the list and fills it with the security levels: name, remark; data: ID; in reverse order of the query.
/// Reads QD_sys_SecLevel.
CONSOLEDB_EXPORT void update_security_list(CListCtrl* list) noexcept;
/// Creates a security level. Writes QD_sys_SecLevel.
CONSOLEDB_EXPORT void insert_security_description(CString name, CString remark) noexcept;
/// Changes a security level. Writes QD_sys_SecLevel.
CONSOLEDB_EXPORT void update_security_description(CString name, CString remark, int id) noexcept;
/// Deletes the security level of the selected row, and records that in the operation log. The row stays in the list.
/// @return 0 where it was deleted or no row is selected, 1 where a client has it, 2 where a removable-storage
/// registration has it. Reads QD_client_Info, QD_Policy_RemoveReg, writes QD_sys_SecLevel, QD_RemoveRecord_AdminOp.
CONSOLEDB_EXPORT int delete_security_level(CListCtrl* list) noexcept;

/// Adds the responsible persons to the list; otherwise as update_security_list. Reads QD_sys_Leader.
CONSOLEDB_EXPORT void update_leader_list(CListCtrl* list) noexcept;
/// Creates a responsible person, and records that in the operation log whether or not it succeeded.
/// Writes QD_sys_Leader, QD_RemoveRecord_AdminOp.
CONSOLEDB_EXPORT void insert_leader_inf(CString name, CString remark) noexcept;
/// Changes a responsible person. Writes QD_sys_Leader.
CONSOLEDB_EXPORT void update_leader_inf(CString name, CString remark, int id) noexcept;
/// As delete_security_level, for responsible persons; the row is removed from the list too.
CONSOLEDB_EXPORT int delete_leader_inf(CListCtrl* list) noexcept;

// --- clean-up of records -----------------------------------------------------------------------------------------

/// Reads the clean-up settings, one for each kind of record, in the table's order; left as they are where the table is
/// empty. Reads qd_sys_ClearDb.
CONSOLEDB_EXPORT void get__qd_sys_ClearDb(int* nAccountLogo, int* nAdminOp, int* nArp, int* nBackUp, int* nBackVer,
                                          int* nChat, int* nFileDis, int* nFileOp, int* nHD, int* nInet, int* nLeak,
                                          int* nLeave, int* nMail, int* nNoRun, int* nPcIn, int* nPrint, int* nRun,
                                          int* nScreen, int* nSeg, int* nSoft, int* nU, int* nURL) noexcept;
/// Writes the clean-up settings into the one row that the table has. Writes qd_sys_ClearDb.
CONSOLEDB_EXPORT void save_qd_sys_ClearDb(int nAccountLogo, int nAdminOp, int nArp, int nBackUp, int nBackVer,
                                          int nChat, int nFileDis, int nFileOp, int nHD, int nInet, int nLeak,
                                          int nLeave, int nMail, int nNoRun, int nPcIn, int nPrint, int nRun,
                                          int nScreen, int nSeg, int nSoft, int nU, int nURL) noexcept;
/// @return the number of rows of a table, 0 on failure. The name goes into the statement as given.
CONSOLEDB_EXPORT int get_recordset_count(CString table) noexcept;
/// Runs a clean-up statement of the console's, as given.
CONSOLEDB_EXPORT void execute_clear_sql_j0(CString sql) noexcept;

}  // namespace consoledb
