#pragma once

/// @file
/// Endpoint policies: registered removable storage and clients' rights on it, its use, which activity of a client is
/// recorded, which devices a client may use, and rule files.
///
/// Rows are inserted at the top, so a list shows them in reverse order of reading. Unless the description says
/// otherwise the caller empties the control first. A failure is logged; what a control holds by then stays.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"
#include "consoledb/file.h"

namespace consoledb {

// --- registered devices --------------------------------------------------------------------------------------------

/// Shows registered devices by the console's own query, which goes to the server as given. Its fields: record ID, three
/// texts, size in megabytes ("2048 MB"), class (0 "A类", 1 "B类", 2 "高", else empty), two texts. Columns 0 to 7 show
/// the fields 0 to 7; a row's data is its ID. Reads QD_Policy_RemoveReg.
CONSOLEDB_EXPORT void init_udisk_policy_inf(CListCtrl* list, CString sql) noexcept;

/// Deletes a registered device; the rights on it stay. @return 1, 0 on failure. Writes QD_Policy_RemoveReg. Safe to
/// do again.
CONSOLEDB_EXPORT int del_udisk_plc_inf(int id) noexcept;

/// Reads a registered device; one that does not exist leaves the outputs as they are.
/// @return whether the look-up ran: 1 or 0. Reads QD_Policy_RemoveReg.
CONSOLEDB_EXPORT int get_qd_rmvreg_clt_inf(int id, int* depId, int* devLevels, int* leaderId, CString* devName,
                                           CString* remark) noexcept;

/// Changes a registered device. A failure is only logged. Writes QD_Policy_RemoveReg. Safe to do again.
CONSOLEDB_EXPORT void update_qd_plc_rmvreg(CString devName, CString remark, int leaderId, int devLevels, int depId,
                                           int id) noexcept;

/// Changes all of a registered device, its key too; where there is none with this ID it is registered, under an ID that
/// the database chooses. Where the look-up for it fails (silently) it is registered, too. `devSize` is in megabytes.
/// @return 1, 0 where it was not written. Reads and writes QD_Policy_RemoveReg. Not safe to do again for a new
/// device, or where the look-up failed: that registers a second one.
CONSOLEDB_EXPORT int save_reg_inf(int id, int depId, int secLevels, int leaderId, int devSize, int devLevels,
                                  CString devName, CString remark, CString devKey) noexcept;

// --- rights on registered devices ----------------------------------------------------------------------------------

/// What a client may do on a registered device: 1 or 0 each.
struct ClientRights {
  int id;              ///< of the record
  CString user;        ///< the client's user name
  CString device;      ///< the device's name
  int create;          ///< files may be created
  int read;            ///< and read
  int write;           ///< and written
  int rename;          ///< and renamed
  int del;             ///< and deleted
  std::intptr_t data;  ///< the record's ID once more, as a row's data
};

/// Where such records are put; a host derives from it.
class ClientRightsArray {
 public:
  virtual ~ClientRightsArray() = default;
  /// Appends a record. It may throw.
  virtual void Add(const ClientRights& rights) = 0;
};

/// Appends a client's rights on registered devices to an array, except those that are marked deleted.
/// @return 1, 0 on failure: what was read before stays. Reads QD_Policy_RemoveDev, QD_Policy_RemoveReg, QD_client_Info.
CONSOLEDB_EXPORT int set_list_usr_diskplc(int hdid, ClientRightsArray* records) noexcept;

/// Changes rights by their record ID, so that they are deployed again. A right that was marked deleted stands again.
/// @return 1, 0 on failure. Writes QD_Policy_RemoveDev. Safe to do again.
CONSOLEDB_EXPORT int save_udisk_use_plc_byid(int create, int read, int write, int rename, int del, int id) noexcept;

/// Marks rights deleted; the system server removes them. Writes QD_Policy_RemoveDev. Safe to do again.
CONSOLEDB_EXPORT void del_udisk_use_plc_byid(int id) noexcept;

/// Rights on registered devices of a department's clients: department name as given, user name, device name, and the
/// rights to create, read, write, rename and delete as check boxes in columns 3 to 7; a row's data is the record's ID.
/// With `recurse` not 0 the departments below it follow, each before those below it and under its own name, whatever
/// the account may see; in a ring each department once. One that cannot be read is logged, the others follow.
/// Reads QD_Policy_RemoveDev, QD_Policy_RemoveReg, QD_client_Info, QD_sys_DepartMent on the auxiliary connection.
CONSOLEDB_EXPORT void show_dep_plc_recursion(CXListCtrl* list, CString depName, int depId, int recurse) noexcept;

// --- use of devices ------------------------------------------------------------------------------------------------

/// Today's uses of devices by clients of the departments that the account may see, into a list that is emptied first:
/// department, user name, device, system account, time; a row's data is the record's ID. A query that is given replaces
/// the module's own whole, today's bounds too; its fields are the ID and those five, and it ends in its conditions,
/// since one is added. Reads QD_RemoveRecord_DevLog, QD_client_Info, QD_sys_DepartMent, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void init_list_udisk_uselog(CListCtrl* list, CString sql) noexcept;

/// Adds what the console's own query gives as init_list_udisk_uselog does, whatever the account may see, to a list that
/// is not emptied.
CONSOLEDB_EXPORT void filter_udisk_use_log(CListCtrl* list, CString sql) noexcept;

/// @param hdid a client's number as text. @return its user name, empty where there is none and on failure; what is no
/// integer fails. Reads QD_client_Info on the auxiliary connection.
CONSOLEDB_EXPORT CString strhdid_to_name(CString hdid) noexcept;

// --- pickers -------------------------------------------------------------------------------------------------------
//
// Each appends its entries to what the combo box holds; an entry's data is its ID (a client's: its HDID). Those with an
// id select the entry that has it.

/// Responsible persons, by their IDs as texts. Reads QD_sys_Leader.
CONSOLEDB_EXPORT void set_combo_leader_all(CComboBox* combo) noexcept;
/// Responsible persons by name. Reads QD_sys_Leader.
CONSOLEDB_EXPORT void set_combo_leader_byid(CComboBox* combo, int id) noexcept;
/// All departments. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void set_combo_dep_all(CComboBox* combo) noexcept;
/// All departments. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void set_combo_dep_byid(CComboBox* combo, int id) noexcept;
/// Security levels. Reads QD_sys_SecLevel.
CONSOLEDB_EXPORT void set_combo_seclevel_all(CComboBox* combo) noexcept;
/// Security levels. Reads QD_sys_SecLevel.
CONSOLEDB_EXPORT void set_combo_seclevel_byid(CComboBox* combo, int id) noexcept;
/// The departments that the account may see. Reads QD_sys_DepartMent, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void set_cb_udisk_dep_all(CComboBox* combo) noexcept;
/// As set_cb_udisk_dep_all, with log lines of its own.
CONSOLEDB_EXPORT void set_cb_dep_by_accounttype(CComboBox* combo) noexcept;
/// A department's clients. Reads QD_client_Info.
CONSOLEDB_EXPORT void set_cb_usr_bydepid(CComboBox* combo, int depId) noexcept;
/// The clients of the departments that the account may see. Reads QD_client_Info, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void set_cb_usr_by_accounttype(CComboBox* combo) noexcept;

// --- audit policy --------------------------------------------------------------------------------------------------
//
// Which activity of a client is recorded: file operations, program runs, printing, the screen, web visits, mail, chat.
//
// A row shows a client: its user name, and for each kind, in this order, a check box with the text "监控" in columns 1
// to 7; its data is the HDID. A client without a policy, and one whose look-up fails, has no box checked. Policies are
// looked up on the auxiliary connection, those of many clients together.

/// Saves a client's policy, so that it is deployed again. Flags of 0 throughout give a client without a policy none.
/// Reads and writes QD_Policy_Record. Safe to do again.
CONSOLEDB_EXPORT void set_record_plc(int hdid, int fileOp, int programeRun, int printOp, int screen, int web, int email,
                                     int chat) noexcept;

/// @return 1 where the client has a policy; 0 where it has none, and on failure: then the outputs stay as they are.
/// Reads QD_Policy_Record on the auxiliary connection.
CONSOLEDB_EXPORT int get_record_plc(int hdid, int* fileOp, int* programeRun, int* printOp, int* screen, int* web,
                                    int* email, int* chat) noexcept;

/// One client's row. Reads QD_client_Info, QD_Policy_Record.
CONSOLEDB_EXPORT void show_dep_audit_plc(CXListCtrl* list, int hdid) noexcept;

/// The rows of a department's clients. Reads QD_client_Info, QD_Policy_Record.
CONSOLEDB_EXPORT void show_childdep_audit_plc(CXListCtrl* list, int depId) noexcept;

/// The rows of the clients of a department and of all below it, each department before those below it, whatever the
/// account may see; in a ring each department once. One that cannot be read is logged, the others follow.
/// Reads QD_sys_DepartMent, QD_client_Info, QD_Policy_Record.
CONSOLEDB_EXPORT void get_deps(CXListCtrl* list, int depId) noexcept;

// --- device-use mode -----------------------------------------------------------------------------------------------
//
// Whether a client may use all removable devices or registered ones alone.
//
// A row shows a client: department name, user name, "使用所有设备" (state 0 or 1; the check box of column 0 is set) or
// "使用注册设备" (state 2, or none: it is clear); its data is the HDID. With any other state it has neither text nor
// check box. States are looked up on the auxiliary connection, those of many clients together.

/// @return a client's state, -1 where it has none and on failure. Reads QD_Policy_RemoveSet on the auxiliary
/// connection.
CONSOLEDB_EXPORT int get_antivirus_state(int hdid) noexcept;

/// Lets a client use all devices, or with `checked` 0 registered ones alone. A client without a state gets one by a
/// `checked` of 1 only. @return 1 where that was written, 0 where it was not. Reads and writes QD_Policy_RemoveSet.
/// Safe to do again.
CONSOLEDB_EXPORT int set_antivirus_state(int hdid, int checked) noexcept;

/// The rows of the console's own query, which goes to the server as given: HDID, user name. Reads QD_Policy_RemoveSet.
CONSOLEDB_EXPORT void set_xlist_usr_plc(CXListCtrl* list, CString depName, CString sql) noexcept;

/// The rows of a department's clients. Reads QD_client_Info, QD_Policy_RemoveSet.
CONSOLEDB_EXPORT void set_xlist_child_dep_plc(CXListCtrl* list, int depId, CString depName) noexcept;

/// As get_deps, with the mode's rows: `depName` is shown for the department itself, those below it under their own
/// names (one that cannot be read, under `depName`). Reads QD_sys_DepartMent, QD_client_Info, QD_Policy_RemoveSet.
CONSOLEDB_EXPORT void get_deps_plc(CXListCtrl* list, int depId, CString depName) noexcept;

// --- rule files ----------------------------------------------------------------------------------------------------
//
// A rule file (.plo) holds statements, one a line, each line ending in CR LF. For each right of a client on a
// registered device there are two: one deletes the client's rights, one inserts this right. So of several rights of a
// client the last one survives. Then come, in the same way, the clients' antivirus rules.
//
// Nothing restricts a rule file to what the account may see, nor to statements over these tables: whoever may import
// one may run any statement.

/// Writes the rules of a department's own clients (`isDepartment` not 0, `id` its ID), or of one client (0, `id` its
/// HDID), to a file that the caller has opened. **Its last two arguments stand in the opposite order to those of
/// write_rule_export.** A query that fails is logged, the other runs; a write that fails ends it (logged).
/// Reads QD_Policy_RemoveDev, QD_Policy_RemoveAntiVirus, QD_client_Info.
CONSOLEDB_EXPORT void write_rule(CFile* file, int isDepartment, int id) noexcept;

/// Runs one line of a rule file as given, up to its first zero byte. Rows that it gives are read away. A failure is
/// logged. Whether that is safe to do again depends on the line; a whole rule file is.
CONSOLEDB_EXPORT void read_rule(CString line) noexcept;

/// Asks for a file by the desktop and writes rules to it as write_rule does. **Its arguments stand in the opposite
/// order to write_rule's.** A path whose last three characters are not "plo", in lower case, gets ".plo" behind it. The
/// operation is recorded, except where the file could not be written (logged): a second call records it a second time.
/// Writes QD_RemoveRecord_AdminOp.
/// @return the dialog's answer, see file_dialog, whatever became of the file; 0 where the dialog fails.
CONSOLEDB_EXPORT int write_rule_export(int id, int isDepartment) noexcept;

/// Asks for a file by the desktop and runs each of its lines, which end in CR LF or LF, as read_rule does; empty ones
/// are left out. A line that fails is logged, the others run. The operation is recorded, except where the file could
/// not be read to its end (logged).
/// @return as write_rule_export. A file that the module wrote is safe to do again, with a second line in the operation
/// log. Writes QD_RemoveRecord_AdminOp, and what the file says.
CONSOLEDB_EXPORT int read_rule_import() noexcept;

/// @return 1 where the client whose row is selected first (its data is the HDID) has rights on a registered device or
/// an antivirus rule, else 0; 0 on failure, which is not logged. Reads QD_Policy_RemoveDev, QD_Policy_RemoveAntiVirus.
CONSOLEDB_EXPORT int isable_show_export_user(CListCtrl* list) noexcept;

}  // namespace consoledb
