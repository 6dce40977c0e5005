#pragma once

/// @file
/// Audit records that carry content: chat messages, screen recordings and printed documents.

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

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

/// Runs a statement of the console's that deletes messages; a failure is logged.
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
