#pragma once

/// @file
/// System administration: accounts and what they may see, the client list, security levels, responsible persons, and
/// the clean-up of records.
///
/// An account's role bits are 1 administrator, 2 operator, 4 auditor. An administrator sees every department, any other
/// account those that it has power over.
///
/// In both reference tables the row with ID 1 is reserved: the lists of security levels and responsible persons leave
/// it out, so that it is not edited or deleted there; combo boxes offer it.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

// --- accounts ----------------------------------------------------------------------------------------------------

/// Adds all accounts to the list, from its top on, in the order of the query: name, roles, address and time of the last
/// logon, remark; data: ID. @return the number of accounts, 0 on failure. Reads QD_sys_AccountMan.
CONSOLEDB_EXPORT int update_system_account_list(CListCtrl* list) noexcept;

/// Deletes the account of a row with its powers and its logs, records that in the operation log, and removes the row.
/// Statements that fail are logged, the rest still goes.
/// @return 1; 0 where there is no such row (nothing is deleted) and where the control fails; both are logged. Writes
/// QD_RemoveRecord_AccountLog, QD_RemoveRecord_AdminOp, QD_sys_AccountMan, QD_sys_AccountMan_Power. Not safe to do
/// again: the row is gone from the list, and another account's may stand there.
CONSOLEDB_EXPORT int delete_system_account_list(CListCtrl* list, int item) noexcept;

/// As delete_system_account_list, for the first selected row. @return -1 where none is selected, 1 where the row was
/// removed, 0 where the control did not remove it. Safe to do again in a list that was filled anew: the rows are
/// gone from this one.
CONSOLEDB_EXPORT int delete_system_account(CListCtrl* list) noexcept;

/// Reads an account for its editor. `isAdmin` becomes 0 or 1, `isOperator` 0 or 2. `isAuditor` and the modules become 1
/// or stay as they are, so the caller clears them first. Each department's name and a line break are appended to
/// `depNames`; its ID goes into `depIds`, an array of 100, in which further ones have no place.
/// No such account leaves all of the outputs as they are, but for its departments.
/// @return 1, also where a look-up failed; 0 where an exception was caught. Both are logged.
/// Reads QD_sys_AccountMan, QD_sys_AccountMan_Power, QD_sys_DepartMent.
CONSOLEDB_EXPORT int get_system_account_inf(int id, CString* name, CString* pass, int* isAdmin, int* isOperator,
                                            int* isAuditor, int* module0, int* module1, int* module2, int* module3,
                                            int* module4, int* module5, int* module6, int* module7, int* module8,
                                            int* module9, CString* remark, CString* depNames, int* depIds) noexcept;

/// Writes an account, a new one where there is none with this `id`, and replaces its powers by those over the
/// departments of `depIds`: an array of 100, which a 0 ends early. A flag is set where it is not 0. Address and time of
/// the last logon are overwritten with fixed values. The module rights of the session are read anew.
/// A new account (`id` 0) is found again by name, password and the fixed time; where several match, the first is taken.
/// An unknown `id` other than 0 makes a new account too, with an ID of the database's, but its powers go to `id`.
/// @return 1, also where a statement failed (logged); 0 where the new account was not found, which a message box tells,
/// and where an exception was caught. Reads and writes QD_sys_AccountMan, writes QD_sys_AccountMan_Power. Not safe
/// to do again with a new account, or where the look-up for the account failed: that makes a second one.
CONSOLEDB_EXPORT int save_system_account_inf(int id, CString name, CString pass, int isAdmin, int isOperator,
                                             int isAuditor, int module0, int module1, int module2, int module3,
                                             int module4, int module5, int module6, int module7, int module8,
                                             int module9, CString remark, CString unused, int* depIds) noexcept;

/// Stores the IDs of the account's departments in the array of 100 that begins at the word 100 of the editor's block;
/// further ones have no place. The caller clears the array first.
/// @return 1, also where the look-up failed (logged); 0 where an exception was caught.
/// Reads QD_sys_AccountMan_Power, QD_sys_DepartMent.
CONSOLEDB_EXPORT int get_department_inf_of_account(int* editorBlock, int accountId) noexcept;

/// Inserts all departments below `parentDepId` (0: all) under `parent`, each with image 0, its name, and its ID as
/// data. Those that occur in `chosenIds`, an array of 100, are checked; there are no further arguments. In a ring each
/// department is inserted once. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId, int* chosenIds) noexcept;

/// @return the names of the modules that the logged-on account may use, each followed by ";".
CONSOLEDB_EXPORT CString get_module_string() noexcept;

// --- client list -------------------------------------------------------------------------------------------------

/// Adds the clients that the account may see to the list, in reverse order of the query: department, user name, PC
/// name, address, MAC address, security level, responsible person, remark; data: HDID. A client without one of the
/// three is not listed. Reads QD_client_Info, QD_sys_DepartMent, QD_sys_SecLevel, QD_sys_Leader,
/// QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void update_user_inf_list(CListCtrl* list) noexcept;

/// As update_user_inf_list, into a list that is emptied first, with a further condition. `clause` goes into the
/// statement as given; it begins with " and ", or is empty.
CONSOLEDB_EXPORT void update_user_inf_list_use_filter(CListCtrl* list, CString clause) noexcept;

/// Appends to the combo boxes of the filter panel the departments that the account may see, all security levels and all
/// responsible persons; data: their IDs. Reads QD_sys_DepartMent, QD_sys_SecLevel, QD_sys_Leader,
/// QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void update_filter_user_panel(CComboBox* department, CComboBox* securityLevel,
                                               CComboBox* leader) noexcept;

/// Reads a client for its editor: four texts, and three combo boxes, to which all departments, security levels and
/// responsible persons are appended (data: their IDs) and in which the client's own are selected. No such client leaves
/// the texts as they are and nothing selected; so does one that could not be read. @return 1, or 0 where it could not
/// be read (logged). Reads QD_client_Info, QD_sys_DepartMent, QD_sys_SecLevel, QD_sys_Leader.
CONSOLEDB_EXPORT int update_user_inf_edit(int hdid, CString* pcName, CString* workGroup, CString* userName,
                                          CString* remark, CComboBox* department, CComboBox* securityLevel,
                                          CComboBox* leader) noexcept;

/// Writes what the client editor changes. Writes QD_client_Info. Safe to do again.
CONSOLEDB_EXPORT void update_user_inf_ok(CString userName, CString remark, int dutyId, int secType, int depId,
                                         int hdid) noexcept;

/// Deletes the clients of all selected rows with their policies, records and warnings, and the rows; a statement that
/// fails is logged, and the rest still goes. For each, the operation log gets the user name of the row that moved up
/// into its place. Ends where the control does not remove a row.
/// Writes QD_client_Info, QD_Policy_RemoveDev, QD_Policy_RemoveAntiVirus, QD_RemoveRecord_DevLog,
/// QD_RemoveRecord_FileOp, QD_RemoveWarn_DevUse, QD_RemoveWarn_ClientLeave, QD_RemoveRecord_AdminOp. Safe to do
/// again in a list that was filled anew: the rows are gone from this one.
CONSOLEDB_EXPORT void delete_user_inf(CListCtrl* list) noexcept;

// --- security levels and responsible persons ---------------------------------------------------------------------

/// Empties the list and fills it with the security levels: name, remark; data: ID; in reverse order of the query.
/// Reads QD_sys_SecLevel.
CONSOLEDB_EXPORT void update_security_list(CListCtrl* list) noexcept;
/// Creates a security level. Writes QD_sys_SecLevel. Not safe to do again: that makes a second one.
CONSOLEDB_EXPORT void insert_security_description(CString name, CString remark) noexcept;
/// Changes a security level. Writes QD_sys_SecLevel. Safe to do again.
CONSOLEDB_EXPORT void update_security_description(CString name, CString remark, int id) noexcept;
/// Deletes the security level of the selected row, and records that in the operation log. The row stays in the list.
/// @return 0 where it was deleted or no row is selected, 1 where a client has it, 2 where a removable-storage
/// registration has it. Reads QD_client_Info, QD_Policy_RemoveReg, writes QD_sys_SecLevel, QD_RemoveRecord_AdminOp.
/// Safe to do again, with a second line in the operation log.
CONSOLEDB_EXPORT int delete_security_level(CListCtrl* list) noexcept;

/// Adds the responsible persons to the list; otherwise as update_security_list. Reads QD_sys_Leader.
CONSOLEDB_EXPORT void update_leader_list(CListCtrl* list) noexcept;
/// Creates a responsible person, and records that in the operation log whether or not it succeeded.
/// Writes QD_sys_Leader, QD_RemoveRecord_AdminOp. Not safe to do again: that makes a second one.
CONSOLEDB_EXPORT void insert_leader_inf(CString name, CString remark) noexcept;
/// Changes a responsible person. Writes QD_sys_Leader. Safe to do again.
CONSOLEDB_EXPORT void update_leader_inf(CString name, CString remark, int id) noexcept;
/// As delete_security_level, for responsible persons; the row is removed from the list too. Safe to do again in a
/// list that was filled anew: the rows are gone from this one.
CONSOLEDB_EXPORT int delete_leader_inf(CListCtrl* list) noexcept;

// --- clean-up of records -----------------------------------------------------------------------------------------

/// Reads the clean-up settings, one for each kind of record, in the table's order; left as they are where the table is
/// empty. Reads qd_sys_ClearDb.
CONSOLEDB_EXPORT void get__qd_sys_ClearDb(int* nAccountLogo, int* nAdminOp, int* nArp, int* nBackUp, int* nBackVer,
                                          int* nChat, int* nFileDis, int* nFileOp, int* nHD, int* nInet, int* nLeak,
                                          int* nLeave, int* nMail, int* nNoRun, int* nPcIn, int* nPrint, int* nRun,
                                          int* nScreen, int* nSeg, int* nSoft, int* nU, int* nURL) noexcept;
/// Writes the clean-up settings into the one row that the table has. Writes qd_sys_ClearDb. Safe to do again.
CONSOLEDB_EXPORT void save_qd_sys_ClearDb(int nAccountLogo, int nAdminOp, int nArp, int nBackUp, int nBackVer,
                                          int nChat, int nFileDis, int nFileOp, int nHD, int nInet, int nLeak,
                                          int nLeave, int nMail, int nNoRun, int nPcIn, int nPrint, int nRun,
                                          int nScreen, int nSeg, int nSoft, int nU, int nURL) noexcept;
/// @return the number of rows of a table, 0 on failure. The name goes into the statement as given.
CONSOLEDB_EXPORT int get_recordset_count(CString table) noexcept;
/// Runs a clean-up statement of the console's, as given. Whether that is safe to do again depends on the statement.
CONSOLEDB_EXPORT void execute_clear_sql_j0(CString sql) noexcept;

}  // namespace consoledb
