#pragma once

/// @file
/// The organisation: departments (QD_sys_DepartMent) with their clients (QD_client_Info).
///
/// Tree items: a department shows image 1 and "name(online/total)", both numbers counted through all departments
/// below it; a client shows image 2 (online) or 3 and its user name, or its PC name where that is empty. Item
/// data is the department's ID or the client's HDID; the two share one value space.
///
/// Departments may form a ring (move_to_dep allows it). A walk visits each department once, and each member of a
/// ring counts the whole ring once.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

/// The label mode in which a client's label is "user name (address)", also where the user name is empty.
inline constexpr int label_with_address = 3;

/// Inserts all departments below `parentDepId` under `parent`, each followed by its clients and then its
/// sub-departments. Departments are not restricted by the account scope, clients are.
/// A client whose HDID is `selectHdid` is selected and marked as drop target; 0 selects none.
/// Reads QD_sys_DepartMent, QD_client_Info, QD_sys_AccountMan_Power. A failure is logged and leaves the tree as
/// far as it was filled.
CONSOLEDB_EXPORT void clienttree_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId, int labelMode,
                                            int selectHdid) noexcept;

/// Inserts the clients of one department that the logged-on account may see, by user name. Otherwise as
/// clienttree_insert_dep.
CONSOLEDB_EXPORT void clienttree_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId, int labelMode,
                                            int selectHdid) noexcept;

/// Adds the clients of a department and all departments below it to `*online` and `*total`, whatever the account
/// may see. A look-up of clients that fails counts as none and is not logged.
/// Reads QD_client_Info, QD_sys_DepartMent, on the auxiliary connection.
CONSOLEDB_EXPORT void get_dep_usr_num(int depId, int* online, int* total) noexcept;

/// Brings client images and department labels of a filled tree up to date. Where several items carry one number,
/// the first in display order is refreshed. Reads QD_client_Info, QD_sys_DepartMent.
CONSOLEDB_EXPORT void refreshtree(CTreeCtrl* tree) noexcept;

/// Inserts at the root the clients whose department does not exist. Reads QD_client_Info, QD_sys_DepartMent.
CONSOLEDB_EXPORT void show_nodep_usr(CTreeCtrl* tree, int labelMode) noexcept;

/// Moves a client (`isClient` non-zero: `id` is its HDID) or a department to `targetDep`. Nothing prevents moving
/// a department below itself. Writes QD_client_Info or QD_sys_DepartMent. Safe to do again.
CONSOLEDB_EXPORT void move_to_dep(int targetDep, int id, int isClient) noexcept;

/// @return the number of all clients, 0 on failure. Reads QD_client_Info.
CONSOLEDB_EXPORT int get_client_num() noexcept;
/// @return the number of clients that are online, 0 on failure. Reads QD_client_Info.
CONSOLEDB_EXPORT int get_online_client_num() noexcept;

/// Whether a client (`kind` 2 or 3: a client's image) or any client of a department (other kinds) has a
/// removable-storage or antivirus policy. A failed look-up counts as "none" and is not logged.
/// @return 1 or 0. Reads QD_Policy_RemoveDev, QD_Policy_RemoveAntiVirus, QD_client_Info.
CONSOLEDB_EXPORT int is_have_rule(int kind, int id) noexcept;

/// Whether a client has a document-security policy. A failed look-up counts as "none" and is not logged.
/// @return 1 or 0. Reads SEC_POLICY_DEPLOY.
CONSOLEDB_EXPORT int IsSecUser(int hdid) noexcept;

/// Looks up a client's address and user name. No such client leaves both as they are; several: the last stays.
/// @return 1, or 0 on failure. Reads QD_client_Info.
CONSOLEDB_EXPORT int get_usr_ip_name(int hdid, CString* ip, CString* name) noexcept;

// --- client records ------------------------------------------------------------------------------------------------

/// Reads a client's record. No such client leaves the outputs as they are. @return 1, or 0 on failure.
/// Reads QD_client_Info.
CONSOLEDB_EXPORT int get_client_inf(int hdid, CString* pcName, CString* workGroup, CString* userName, CString* remark,
                                    int* depId, int* secType, int* dutyId) noexcept;

/// Writes what the client editor changes: user name, remark, responsible person, security level, department.
/// @return 1, also where no such client exists; 0 where the statement fails. Writes QD_client_Info. Safe to do again.
CONSOLEDB_EXPORT int update_client_inf(int hdid, CString userName, CString remark, int dutyId, int secType,
                                       int depId) noexcept;

/// Appends all departments to a combo box and selects the given one; its entries' data are the IDs. So for security
/// levels and responsible persons. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void init_dep_info(CComboBox* combo, int depId) noexcept;
/// As init_dep_info. Reads QD_sys_SecLevel.
CONSOLEDB_EXPORT void init_seclevel(CComboBox* combo, int secLevelId) noexcept;
/// As init_dep_info. Reads QD_sys_Leader.
CONSOLEDB_EXPORT void init_leader(CComboBox* combo, int leaderId) noexcept;

/// Deletes a client with its policies, records and warnings; a failure is logged and the rest still goes.
/// Writes QD_client_Info, QD_Policy_RemoveDev, QD_Policy_RemoveAntiVirus, QD_RemoveRecord_DevLog,
/// QD_RemoveRecord_FileOp, QD_RemoveWarn_DevUse, QD_RemoveWarn_ClientLeave. Safe to do again.
CONSOLEDB_EXPORT void delete_usr_inf(int hdid) noexcept;

/// Fills a tree from which online clients are picked: departments as "name 部门", without counts; otherwise as
/// clienttree_insert_dep.
CONSOLEDB_EXPORT void dlg_insert_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;

/// Inserts the online clients of one department that the logged-on account may see, as "user name#address;".
/// Reads QD_client_Info, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void dlg_insert_usr(CTreeCtrl* tree, HTREEITEM parent, int depId) noexcept;

// --- maintaining departments ---------------------------------------------------------------------------------------

/// Creates a department. @return 1, 0 where it could not be inserted. Writes QD_sys_DepartMent. Not safe to do
/// again: that makes a second department of the name.
CONSOLEDB_EXPORT int new_dep(CString name, int parentDepId) noexcept;

/// Renames a department and records that in the operation log, whether or not it succeeded.
/// Writes QD_sys_DepartMent, QD_RemoveRecord_AdminOp. Safe to do again, with a second line in the operation log.
CONSOLEDB_EXPORT void update_dep_name(int depId, CString name) noexcept;

/// Deletes a department and the accounts' powers over it. What is below it stays, without a department.
/// Writes QD_sys_DepartMent, QD_sys_AccountMan_Power. Safe to do again.
CONSOLEDB_EXPORT void delete_dep(int depId) noexcept;

/// Copies a department's name into `name`, without a terminator and without a bound: the buffer holds zeros and is
/// large enough (names have up to 255 characters, 510 bytes). Left as it is where there is no such department.
/// @return 1 where the look-up ran, whether or not the department exists; 0 where it failed. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT int is_dep_exist(int depId, char* name) noexcept;

}  // namespace consoledb
