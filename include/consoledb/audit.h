#pragma once

/// @file
/// Audit records and alarms: what clients report, and what the accounts did. Some records carry content: chat messages,
/// screen recordings and printed documents.
///
/// The lists of records are filled by the console's own queries, which go to the server as given. The first column of
/// the query is the record's ID, which becomes the row's data; the further ones (r1, r2, …) are shown as each function
/// tells. Each row is inserted at the top, so a list shows a query's rows in reverse order. It shows `max` + 2 of them
/// at most (one where that is less), where there is no `max` 1002; what comes behind is read and dropped. A failure is
/// logged and leaves the list as far as it was filled. Except for set_list_fileop_bysql the caller empties the list
/// first.
///
/// A deletion that fails is logged. The row stays in the list. Deletions are safe to do again, unless they say
/// otherwise.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

// --- record lists ------------------------------------------------------------------------------------------------

/// File operations (QD_Get_FileOp), into a list that is emptied first: r1, the operation of the code r2, r3, r4.
CONSOLEDB_EXPORT void set_list_fileop_bysql(CListCtrl* list, const char* sql) noexcept;

/// Program runs (QD_Get_Programe): r1, r2, start (r4), end (r5), r6; r3 is the record's State, r4 and r5 are minutes
/// since midnight. A run whose State is not 0 shows "正在运行" until three minutes after r5, by the time of day alone;
/// later its State is set to 0, for 256 records at most in one call. Writes QD_Get_Programe. Safe to do again.
CONSOLEDB_EXPORT void set_list_apprunaudit(CListCtrl* list, const char* sql) noexcept;

/// Prints (QD_Get_Print): r1, r2, r3, r5, r4, r6.
CONSOLEDB_EXPORT void set_list_printaudit(CListCtrl* list, const char* sql) noexcept;

/// Screen recordings: r1, the times of the date-times r2 and r3 (empty where they are none), r4.
CONSOLEDB_EXPORT void set_list_scrrcdaudit(CListCtrl* list, const char* sql) noexcept;

/// Hardware (QD_client_HDInfo): r1 to r14.
CONSOLEDB_EXPORT void set_list_hardinf(CListCtrl* list, const char* sql) noexcept;

/// Changes of hardware (QD_client_HDInfoWarn): r1 to r4.
CONSOLEDB_EXPORT void set_list_hardchg(CListCtrl* list, const char* sql) noexcept;

/// Software (QD_client_SoftInfo): r1 to r3.
CONSOLEDB_EXPORT void set_list_softinf(CListCtrl* list, const char* sql, int max) noexcept;

/// Web visits (QD_Get_Web): r1 to r3.
CONSOLEDB_EXPORT void set_list_webaudit_max(CListCtrl* list, int max, const char* sql) noexcept;

/// Mail (QD_Get_eMail): r1, r2, always "发送", r3, r4, r5. `max` is ignored, 1002 rows are shown at most.
CONSOLEDB_EXPORT void set_list_emailaudit_max(CListCtrl* list, int max, const char* sql) noexcept;

/// Changes of software (QD_client_SoftWarn): r1, installed (r2 is "1") or removed, r3, r4.
CONSOLEDB_EXPORT void set_list_softchg(CListCtrl* list, int max, const char* sql) noexcept;

/// Clients that left the network (QD_RemoveWarn_ClientLeave with QD_client_Info), of the departments that the account
/// may see: r1 to r4. The query ends in its conditions, since one is added. Reads QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void set_list_clt_offlinercd(CListCtrl* list, int max, const char* sql) noexcept;

/// Clients that left the network, whatever the account may see. `clause` goes behind the conditions of the module's own
/// query as given; it begins with " and " or " order", or is empty.
/// Reads QD_RemoveWarn_ClientLeave, QD_client_Info.
CONSOLEDB_EXPORT void filter_clt_offlinercd(CListCtrl* list, int max, const char* clause) noexcept;

/// Connection warnings (QD_client_ConnectWarn): r1, r2, whether the client r3 is isolated ("已下发隔离", or five
/// blanks). Reads QD_Policy_Isoalation.
CONSOLEDB_EXPORT void set_list_connwarn(CListCtrl* list, int max, const char* sql) noexcept;

/// Program-guard warnings (QD_client_ProGuardWarn): r1 to r3.
CONSOLEDB_EXPORT void set_list_proguardwarn(CListCtrl* list, int max, const char* sql) noexcept;

/// ARP warnings (QD_client_ArpWarn): r1 to r4.
CONSOLEDB_EXPORT void set_list_arpwarn(CListCtrl* list, int max, const char* sql) noexcept;

/// Computers switched in (QD_client_ARPWarn_in): r1, r2, r3, whether they alarm again (r4 is "0"), r5.
CONSOLEDB_EXPORT void set_list_pcswitchin(CListCtrl* list, int max, const char* sql) noexcept;

/// What the accounts did (QD_RemoveRecord_AdminOp): r1 to r4. An account that is no administrator sees what it did
/// itself; the query ends in its conditions, since one is added.
CONSOLEDB_EXPORT void set_list_adminoplog(CListCtrl* list, int max, const char* sql) noexcept;

/// As set_list_adminoplog, whatever the account may see.
CONSOLEDB_EXPORT void filter_adminoplog(CListCtrl* list, int max, const char* sql) noexcept;

/// Logons of the accounts (QD_RemoveRecord_AccountLog): r1, the roles of r2, r3, r4. Otherwise as set_list_adminoplog.
CONSOLEDB_EXPORT void set_list_adminlogonlog(CListCtrl* list, int max, const char* sql) noexcept;

/// As set_list_adminlogonlog, whatever the account may see.
CONSOLEDB_EXPORT void filter_adminlogonlog(CListCtrl* list, int max, const char* sql) noexcept;

// --- deleting records --------------------------------------------------------------------------------------------

/// Deletes a file operation. Writes QD_Get_FileOp.
CONSOLEDB_EXPORT void del_fileop_byid(int id) noexcept;
/// Deletes a program run. Writes QD_Get_Programe.
CONSOLEDB_EXPORT void del_apprunaudit_byid(int id) noexcept;
/// Deletes a print. Writes QD_Get_Print.
CONSOLEDB_EXPORT void del_printaudit_byid(int id) noexcept;
/// Deletes a web visit. Writes QD_Get_Web.
CONSOLEDB_EXPORT void del_webaudit_byid(int id) noexcept;
/// Deletes a mail. Writes QD_Get_eMail.
CONSOLEDB_EXPORT void del_emailaudit_byid(int id) noexcept;
/// Deletes a client's hardware. Writes QD_client_HDInfo.
CONSOLEDB_EXPORT void del_hardwareinf_byid(int id) noexcept;
/// Deletes a software of a client, and its changes on that client. Writes QD_client_SoftInfo, QD_client_SoftWarn.
/// Not made good by doing it again: without the software, its changes are not found.
CONSOLEDB_EXPORT void del_softinf_byid(int id) noexcept;
/// Deletes a change of hardware. Writes QD_client_HDInfoWarn.
CONSOLEDB_EXPORT void del_hardchg_byid(int id) noexcept;
/// Deletes a change of software. Writes QD_client_SoftWarn.
CONSOLEDB_EXPORT void del_softchg_byid(int id) noexcept;
/// Deletes the record of a client that left the network. Writes QD_RemoveWarn_ClientLeave.
CONSOLEDB_EXPORT void del_clt_offlinercd(int id) noexcept;
/// Deletes a connection warning. Writes QD_client_ConnectWarn.
CONSOLEDB_EXPORT void del_connwarn_byid(int id) noexcept;
/// Deletes a program-guard warning. Writes QD_client_ProGuardWarn.
CONSOLEDB_EXPORT void del_proguardwarn_byid(int id) noexcept;
/// Deletes an ARP warning. Writes QD_client_ArpWarn.
CONSOLEDB_EXPORT void del_arpwarn_byid(int id) noexcept;
/// Deletes the record of a computer switched in. Writes QD_client_ARPWarn_in.
CONSOLEDB_EXPORT void del_pcswitchin_byid(int id) noexcept;
/// Deletes a logon of an account. Writes QD_RemoveRecord_AccountLog.
CONSOLEDB_EXPORT void del_adminlogonlog_byid(int id) noexcept;

// --- connection warnings and isolation ---------------------------------------------------------------------------

/// Whether an isolation is in force for the client. @return 1 or 0, 0 on failure. Reads QD_Policy_Isoalation.
CONSOLEDB_EXPORT int is_conn_enable(int hdid) noexcept;
/// @return the client of a connection warning, 0 where there is none and on failure. Reads QD_client_ConnectWarn.
CONSOLEDB_EXPORT int get_connwarn_hdid_byid(int id) noexcept;
/// Orders the isolation of a client: its policies are put in force again, or it gets one. The client learns it from the
/// table. Writes QD_Policy_Isoalation. Safe to do again.
CONSOLEDB_EXPORT void update_conn_plc_status(int hdid) noexcept;
/// Sets whether a computer switched in is the same one (`same` not 0: no further alarm).
/// @return 0 where that was written, 1 on failure. Writes QD_client_ARPWarn_in. Safe to do again.
CONSOLEDB_EXPORT int set_pcswitchin_sameno(int id, int same) noexcept;

// --- chat --------------------------------------------------------------------------------------------------------
//
// A conversation is what one client exchanged with one remote party. A page holds 100 messages. A message reads
// "name (number) time", CR LF, a tab, its text, CR LF, CR LF, with the sender's name and number: the local user's where
// SendRec is "发送", the remote party's for anything else.
//
// A query that the console composes gives the columns SendRec, LocaName, LocaNum, RemoveName, RemoveNum, ChatContent,
// DataTime, in this order; one with fewer columns takes the exception path.

/// Inserts all departments below `parentDepId` (0: all) under `parent`, each with image 0, its name, its ID as data,
/// its clients and then its sub-departments. In a ring each department is inserted once. Failures are logged, what was
/// inserted stays; so for the two below. Reads QD_sys_DepartMent, QD_client_Info, QD_Get_Chat.
CONSOLEDB_EXPORT void insert_chat_tree_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;

/// Inserts a department's clients under its item, each with image 1, its user name (where that is empty: its PC name),
/// its HDID as data and its remote parties. All clients are shown, whatever the account may see. `flag` is 1 and
/// without effect. Reads QD_client_Info, QD_Get_Chat.
CONSOLEDB_EXPORT void insert_chat_tree_usr(CTreeCtrl* tree, HTREEITEM depItem, int depId, int flag) noexcept;

/// Inserts the names of those that a client has talked with under its item, without data: by MSN (image 3), QQ (4),
/// Sina Uc (3) and 阿里旺旺 (3), in this order. One that used two programs appears twice. A program whose look-up fails
/// is logged, the others follow. Reads QD_Get_Chat on the auxiliary connection.
CONSOLEDB_EXPORT void insert_chat_tree_msg(CTreeCtrl* tree, HTREEITEM clientItem, int hdid) noexcept;

/// Opens a conversation: the number of its pages, the last one as the current page, and the newest 100 messages as the
/// text. The pages count one query's messages and the text shows another's: those that arrive between them are shown
/// too. `hdid` of 0 or less, or no `remoteName`, gives an empty text and leaves the pages as they are; so does a count
/// that fails (logged). Reads QD_Get_Chat.
CONSOLEDB_EXPORT void init_chat_msg(int* pageCount, int* currentPage, int hdid, CString* text,
                                    const char* remoteName) noexcept;

/// Shows a page, counted from 1, of the messages that a query of the console's gives: those of the page and the first
/// one of the next, 101 at most. A page below 1 shows the first 101, one behind the last an empty text. A failure is
/// logged, the messages before it are shown.
CONSOLEDB_EXPORT void show_page_msg(int page, CString* text, CString sql) noexcept;

/// Appends all messages that a query of the console's gives to the text, without a limit. A failure is logged, the
/// messages before it stay.
CONSOLEDB_EXPORT void find_chat_msg_bysql(CString sql, CString* text) noexcept;

/// Runs a statement of the console's that deletes messages; a failure is logged. Whether that is safe to do again
/// depends on the statement.
CONSOLEDB_EXPORT void del_chat_msg_bysql(CString sql) noexcept;

// --- recordings and printed documents ----------------------------------------------------------------------------

/// Counts the rows that a query of the console's gives, the paths of screen recordings in its first column, and gives
/// the first. The rows are added to `count`; `firstPath` is set by a row that finds it 0, so the caller sets it to 0
/// before. @return 1, also on failure, which is logged.
CONSOLEDB_EXPORT int get_record_filepath(int* count, CString* firstPath, CString sql) noexcept;

/// Appends the first column of all rows that a query of the console's gives, in their order. A failure is not logged
/// and leaves `paths` as it is.
CONSOLEDB_EXPORT void get_next_rcd_filepath(CString sql, CStringArray* paths) noexcept;

/// Appends the stored content of a print job, each of its rows as one text that ends at its first zero byte; null is
/// empty. The length of each goes to the standard output. A failure is not logged and appends nothing. A content takes
/// about three times its size in memory meanwhile. Reads QD_Get_Print_File.
CONSOLEDB_EXPORT void get_file_buffers(int projectId, CStringArray* contents) noexcept;

}  // namespace consoledb
