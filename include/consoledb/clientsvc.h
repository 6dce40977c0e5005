#pragma once

/// @file
/// Services for clients: the network settings that they are to apply, files that are sent to them, and what is in force
/// on one of them. Of a client that does not exist there is nothing to show or to change.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

// --- network settings --------------------------------------------------------------------------------------------

/// A client's network settings, as the table holds them. Addresses are numbers as CIPAddressCtrl takes them, signed:
/// 192.168.1.1 is -1062731519.
struct NetSettings {
  CString pcName;     ///< the computer's name
  int ipAuto = 0;     ///< 1: the client is given its address, 0: it has a fixed one
  int ip = 0;         ///< the fixed address
  int ipMask = 0;     ///< its network mask
  int ipGateway = 0;  ///< its gateway
  int dnsAuto = 0;    ///< 1: the client is given its name servers, 0: it has fixed ones
  int dns1 = 0;       ///< the first fixed name server
  int dns2 = 0;       ///< the second one
  int reboot = 0;     ///< 1: the client restarts once it has applied what was changed
};

/// Reads a client's network settings; no such client leaves them as they are.
/// @return 1 where they were read, 0 where there are none and on failure, which is logged. Reads QD_client_NetSet.
CONSOLEDB_EXPORT int update_net_inf_j(int hdid, NetSettings* settings) noexcept;

/// Writes a client's network settings. Of each the value that was shown is compared with the new one, so that the
/// client applies only what changed. The modes are those of the console's form, opposite to NetSettings: 0 is
/// automatic, anything else fixed, for `shownIpFixed` as for `newIpFixed`. Addresses are written in fixed mode only.
/// A client without settings gets none, and nothing tells; a failure is logged. Writes QD_client_NetSet.
/// Safe to do again; a client that has applied them in between does so, and restarts, a second time.
/// @param restart not 0: the client restarts once it has applied them
CONSOLEDB_EXPORT void save_net_inf_j(CString newPcName, CString shownPcName, int shownIpFixed, int newIpFixed,
                                     int shownIp, int newIp, int shownMask, int newMask, int shownGateway,
                                     int newGateway, int shownDnsFixed, int newDnsFixed, int shownDns1, int newDns1,
                                     int shownDns2, int newDns2, int restart, int hdid) noexcept;

// --- file dispatch -----------------------------------------------------------------------------------------------
//
// A task sends a file to clients; its items name them, and tell who has received it. Tasks name clients of all
// departments, whatever the account may see.
//
// Backslashes of paths and parameters are doubled for the statement, which is right where they escape: the server must
// not run with NO_BACKSLASH_ESCAPES.

/// Empties the list and fills it with the tasks: file name, whether the file is opened ("打开运行") or not ("无"),
/// message, time, and how many have received it, as Get_Rev_AllNum tells; data: ID; in reverse order of the query. A
/// failure is logged, the tasks before it are shown. Reads QD_Policy_Dispatch_FILE_TASK, and
/// QD_Policy_Dispatch_FILE_ITEM on the auxiliary connection.
CONSOLEDB_EXPORT void update_file_dispatch(CListCtrl* list) noexcept;

/// @return "received/all" of a task's clients, "0/0" on failure, which is logged. Reads QD_Policy_Dispatch_FILE_ITEM on
/// the auxiliary connection.
CONSOLEDB_EXPORT CString Get_Rev_AllNum(int taskId) noexcept;

/// Reads a task for its dialog, and adds its clients to the list, each at the top: department, user name, "已接收" or
/// "未接收", and when it was received; data: HDID. A client without a department is left out.
/// `isOpened` becomes 1 where OpType is 1, `isRun` where it is 2, `message` the message where it is shown; else they
/// stay as they are, so the caller clears them first. So do all of them where there is no such task. A look-up that
/// fails is logged. Reads QD_Policy_Dispatch_FILE_TASK, QD_Policy_Dispatch_FILE_ITEM, QD_client_Info,
/// QD_sys_DepartMent.
CONSOLEDB_EXPORT void show_file_dispath_description(int taskId, CString* fileName, CString* path, int* isOpened,
                                                    int* isRun, CString* message, CString* parameters, int* opensFolder,
                                                    int* isSaved, CString* savePath, CListCtrl* recipients) noexcept;

/// Stores a new task for the clients that are the data of the list's rows; one that occurs twice gets one item.
/// @param savePath gets a backslash at its end, unless it is empty
/// @param showMessage, openFolder, save 1 or 0
/// @param action1, action2 whether the client opens the file; where both are set, OpType is 2
/// @return 0 where the task was stored, also where an item failed; 1 where there is a task of this file name and path,
/// and nothing was written; 2 where the task is not found behind its insertion, so it has no items, and where an
/// exception was caught. Failures are logged. Reads and writes QD_Policy_Dispatch_FILE_TASK,
/// QD_Policy_Dispatch_FILE_ITEM. Not made good by doing it again: a task that the first call stored is there (1),
/// and what it lacks of items stays away.
CONSOLEDB_EXPORT int save_file_dispathc_j(CString fileName, CString path, CString parameters, CString savePath,
                                          CString message, int showMessage, int action1, int action2, int openFolder,
                                          int save, CListCtrl* recipients) noexcept;

/// Deletes the tasks of all selected rows with their items, and the rows; a statement that fails is logged, and the
/// rest still goes. Ends where the control does not remove a row. @return how many rows were removed.
/// Writes QD_Policy_Dispatch_FILE_TASK, QD_Policy_Dispatch_FILE_ITEM. Safe to do again in a list that was filled
/// anew: the rows are gone from this one.
CONSOLEDB_EXPORT int delete_file_dispatch_j(CListCtrl* list) noexcept;

// --- client summary ----------------------------------------------------------------------------------------------

/// Empties the list and fills it with what is in force on a client: an area of policies and what it orders, without
/// data. Each row is inserted at the top: document encryption, removable storage and audits come first, patches last.
/// An area that cannot be read is logged (those of patches and programs are not) and left out; the others are shown.
/// Reads QD_Policy_CommonPolicy, QD_Action_Policy with its six tables of tasks, QD_Policy_DevMan, QD_Policy_Sys_Man,
/// QD_Policy_Isoalation, QD_Policy_IDentity, QD_Policy_Record, QD_Policy_RemoveSet, QD_Policy_RemoveDev,
/// QD_Policy_RemoveReg, QD_client_Info, SEC_POLICY, SEC_POLICY_DEPLOY.
CONSOLEDB_EXPORT void UserBaseInfoList_Init_j(int hdid, CListCtrl* list) noexcept;

/// Appends all departments below one under `parent`, each with image 0, its name and its ID as data. In a ring each
/// department is inserted once. A failure is logged, what was inserted stays. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void update_dept_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept;

/// Appends a department's clients under `parent`, each with image 1, its user name (where that is empty: its PC name)
/// and its HDID as data; all of them, whatever the account may see. A failure is logged, what was inserted stays. Reads
/// QD_client_Info.
CONSOLEDB_EXPORT void update_user_tree_j(HTREEITEM parent, int depId, CTreeCtrl* tree) noexcept;

}  // namespace consoledb
