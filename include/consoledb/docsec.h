#pragma once

/// @file
/// Document security: encryption keys, encryption policies and what they are deployed to, the secure-application
/// switches, approval templates and the requests that follow them, backed-up files and missing patches.
///
/// A `uid` is a department's ID or a client's HDID, whichever a thing is deployed to. Both stand in one column, so
/// departments stay at or below 1000, and clients above: functions that walk a tree know clients by that.
///
/// Requests, keys, policies and templates belong to no department: they are shown and changed whatever the account may
/// see. Every failure is logged; what a list or a tree holds by then stays.

#include <cstdint>

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"
#include "consoledb/file.h"

namespace consoledb {

// --- keys --------------------------------------------------------------------------------------------------------

/// Empties the tree and fills it with all departments, as CSecKeyFormView_InsertDep. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void CSecKeyFormView_InitTree(CTreeCtrl* tree) noexcept;

/// Appends all departments below `parentDepId` (0: all) under `parent`, each with image 0, its name and its ID as data.
/// In a ring each department is inserted once. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void CSecKeyFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;

/// Empties the list and fills it with all keys: name, remark; data: ID; in reverse order of the query. Those that the
/// department has are checked; a look-up that fails leaves its row unchecked, and is not logged. Reads SEC_KEY, and
/// SEC_KEY_USE on the auxiliary connection.
CONSOLEDB_EXPORT void CSecKeyFormView_InitList(int depId, CListCtrl* list) noexcept;

/// Gives a department a key in place of what it has. @return 1. Reads and writes SEC_KEY_USE. Safe to do again,
/// unless its look-up failed: then there may be two.
CONSOLEDB_EXPORT int CSecKeyFormView_Save(int depId, int keyId) noexcept;

/// Stores a new key, whether or not there is one of its name or text. The text is opaque, and no message tells it.
/// @return 0. Writes SEC_KEY. Not safe to do again: that makes a second key.
CONSOLEDB_EXPORT int save_sec_rule(CString name, CString key, CString remark) noexcept;

/// Writes the keys that a query of the console's gives (text, name, remark) to a file, two lines each, which end in CR
/// LF: one deletes the keys of this text, one inserts the key. Texts stand between their quotes as they are, so one
/// with a quote gives a line that fails when it is imported. The file is neither flushed nor closed. A query or a write
/// that fails ends the export and is not logged.
CONSOLEDB_EXPORT void export_sec_file(CFile* file, CString sql) noexcept;

/// Runs one line of a file of keys as it stands; results that it gives are read away. Writes SEC_KEY. Whether that
/// is safe to do again depends on the line; a whole file of keys is.
CONSOLEDB_EXPORT void import_sec_file(CString statement) noexcept;

// --- policies and categories -------------------------------------------------------------------------------------
//
// A policy names a program whose files are encrypted. It stands in a category, or in none (0). Items of trees have
// image 0 and the category's or the policy's ID as data.

/// Appends all categories, each with its policies below it. Reads SEC_POLICY_M, SEC_POLICY.
CONSOLEDB_EXPORT void CSecPolicyMDlg_InitTree(CTreeCtrl* tree) noexcept;
/// Appends the policies of a category below its item. Reads SEC_POLICY.
CONSOLEDB_EXPORT void CSecPolicyMDlg_InsertPolicy(CTreeCtrl* tree, HTREEITEM category, int categoryId) noexcept;
/// Appends all categories, for a picker. `lastItem` becomes the last item; without categories it stays.
/// Reads SEC_POLICY_M.
CONSOLEDB_EXPORT void CSecGroupTreeDlg_OnInitDialog(CTreeCtrl* tree, HTREEITEM* lastItem) noexcept;

/// Creates a category, unless there is one of this name; nothing tells which. Reads and writes SEC_POLICY_M. Safe
/// to do again, unless its look-up failed: then there may be two.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnMenuNewSort(CString name) noexcept;
/// Renames a category, whether or not there is another of this name. Writes SEC_POLICY_M. Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnMenuRename(CString name, int categoryId) noexcept;
/// Deletes a category and, also where that failed, takes its policies out of it. Writes SEC_POLICY_M, SEC_POLICY.
/// Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnMenuiDel(int categoryId) noexcept;
/// Moves a policy into a category. Writes SEC_POLICY. Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnMenuMoveTo(int categoryId, int policyId) noexcept;

/// Reads a policy for its dialog; no such policy leaves all outputs as they are. `shownId` becomes its ID.
/// Reads SEC_POLICY.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnSelchangedTreePolicy(int policyId, CString* procName, CString* encExt,
                                                            CString* hardExt, CString* name, int* shownId) noexcept;
/// Creates a policy of level 1 in no category: encryption on, a blank as PassExt and as PassPath. Writes
/// SEC_POLICY. Not safe to do again: that makes a second policy.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnButAdd(CString name, CString procName, CString hardExt, CString encExt) noexcept;
/// Changes a policy. Writes SEC_POLICY. Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyMDlg_OnButEdit(CString name, CString procName, CString hardExt, CString encExt,
                                               int policyId) noexcept;

// --- deployment of policies --------------------------------------------------------------------------------------

/// Appends all departments below `parentDepId` (0: all) under `parent`, each with image 0, its name, its ID as data,
/// its clients and then its sub-departments. A client has image 1, its user name (where that is empty: its PC name) and
/// its HDID as data. All departments and clients are shown, whatever the account may see; in a ring each department is
/// inserted once. Reads QD_sys_DepartMent, QD_client_Info.
CONSOLEDB_EXPORT void CSecPolicyFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;

/// Empties the tree and fills it with all categories and their policies, and at last "其他" (data: 0) with those that
/// are in none, whatever failed before; all are expanded. Policies that are deployed to the department or client are
/// checked, and "其他" where the policy 0 is; a look-up that fails leaves its item unchecked, and is not logged.
/// Reads SEC_POLICY_M, SEC_POLICY, and SEC_POLICY_DEPLOY on the auxiliary connection.
CONSOLEDB_EXPORT void CSecPolicyFormView_InitPolicyTree(CTreeCtrl* tree, int uid) noexcept;

/// Whether a department (`isDepartment` not 0), or that of a client, has a key. @return 1 or 0; 0 also on failure.
/// Reads SEC_KEY_USE, QD_client_Info.
CONSOLEDB_EXPORT int CSecPolicyFormView_IsDepHaveKey(int id, int isDepartment) noexcept;
/// Whether a client has policies of its own and does not inherit its department's. @return 1 or 0; 0 also on failure,
/// which is not logged. Reads SEC_INHERIT_SET.
CONSOLEDB_EXPORT int CSecPolicyFormView_IsInherit(int uid) noexcept;
/// Lets the selected client have policies of its own; those that were deployed to it stay. (Where no item is selected,
/// `uid` is 0; so below.) Reads and writes SEC_INHERIT_SET. Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyFormView_OnMenuSetNinherit(CTreeCtrl* tree) noexcept;
/// Lets the selected client inherit, and deletes what was deployed to it, also where the first of it failed.
/// @return the data of the item above: its department; 0 where there is none and where an exception was caught.
/// Writes SEC_INHERIT_SET, SEC_POLICY_DEPLOY. Safe to do again.
CONSOLEDB_EXPORT int CSecPolicyFormView_OnMenuSetInherit(CTreeCtrl* tree) noexcept;

/// Takes all policies from a department or client. Saving a deployment is this, and then CSecPolicyFormView_Insert for
/// each checked item. Writes SEC_POLICY_DEPLOY. Safe to do again.
CONSOLEDB_EXPORT void CSecPolicyFormView_Delete(int uid) noexcept;
/// Deploys a policy to a department or client. @return 1. Writes SEC_POLICY_DEPLOY. Not safe to do again alone:
/// that deploys it twice; both steps of the saving together are.
CONSOLEDB_EXPORT int CSecPolicyFormView_Insert(int uid, int policyId) noexcept;

// --- secure application ------------------------------------------------------------------------------------------
//
// Each department or client has one record of switches, in SEC_APP_POLICY_DEPLOY. Thirteen of its columns are check
// boxes (0, 1), `secType` and `screenSet` are what is selected in their combo boxes, three are numbers.

/// Appends the organisation as CSecPolicyFormView_InsertDep does. Reads QD_sys_DepartMent, QD_client_Info.
CONSOLEDB_EXPORT void CSecAppFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;
/// Appends a department's clients as that does. `labelMode` is without effect. Reads QD_client_Info.
CONSOLEDB_EXPORT void CSecAppFormView_InsertUser(CTreeCtrl* tree, HTREEITEM department, int depId,
                                                 int labelMode) noexcept;

/// Shows a record; where there is none, all of it as 0. A failure leaves everything as it is.
/// Reads SEC_APP_POLICY_DEPLOY.
CONSOLEDB_EXPORT void CSecAppFormView_InitAppPolicy(int uid, CButton* secIcon, CButton* sendFile, CButton* decFile,
                                                    CButton* enPower, CButton* batchDecFile, CButton* disDelSecFile,
                                                    CButton* madeSendFile, CButton* netWorkFileSec, CButton* vPrint,
                                                    CButton* rPrint, CButton* reName, CButton* closeBatchSecFile,
                                                    CButton* closeBatchDecFileRecord, CComboBox* secType,
                                                    CComboBox* screenSet, int* enCopy, int* nHour, int* nMin) noexcept;
/// Replaces the record by what the controls show. Where the old one cannot be deleted, it is changed.
/// Reads and writes SEC_APP_POLICY_DEPLOY. Safe to do again.
CONSOLEDB_EXPORT void CSecAppFormView_Save(int uid, CButton* secIcon, CButton* sendFile, CButton* decFile,
                                           CButton* enPower, CButton* batchDecFile, CButton* disDelSecFile,
                                           CButton* madeSendFile, CButton* netWorkFileSec, CButton* vPrint,
                                           CButton* rPrint, CButton* reName, CButton* closeBatchSecFile,
                                           CButton* closeBatchDecFileRecord, CComboBox* secType, CComboBox* screenSet,
                                           int enCopy, int nHour, int nMin) noexcept;

/// Whether a client has a record of its own and does not inherit its department's. @return 1 or 0; 0 also on failure,
/// which is not logged. Reads SEC_APP_INHERIT_SET.
CONSOLEDB_EXPORT int CSecAppFormView_IsInherit(int uid) noexcept;

// --- approval templates ------------------------------------------------------------------------------------------
//
// A template names a kind of request and the steps of its approval, each with its approvers and a time-out. Kinds are 1
// to decrypt a file, 2 to send one out, 3 to print one, 4 authorisation, 5 to work off-line.

/// Empties the list and fills it with the templates that have steps, in reverse order of the query: name, the approvers
/// of each step joined by " -> ", kind; data: ID. Steps follow one another in the order of their IDs; a template whose
/// steps stand between another's has several rows. Reads SEC_LAYOUT, SEC_LAYOUT_ITEM.
CONSOLEDB_EXPORT void CSecLayoutSetFormView_InitList(CListCtrl* list) noexcept;
/// As CSecLayoutSetFormView_InitList; those that a client has are checked. A look-up that fails leaves its row
/// unchecked, and is not logged. Reads SEC_LAYOUT, SEC_LAYOUT_ITEM, and SEC_LAYOUT_DEPLOY on the auxiliary connection.
CONSOLEDB_EXPORT void CSecLayoutSetFormView_InitLayoutList(CListCtrl* list, int uid) noexcept;
/// Whether a client has a template. @return 1 or 0; 0 also on failure, which is not logged. Reads SEC_LAYOUT_DEPLOY on
/// the auxiliary connection.
CONSOLEDB_EXPORT int CSecLayoutSetFormView_IsSelect(int uid, int templateId) noexcept;

/// Deletes the templates of all selected rows, each with its assignments and steps, and the rows; a statement that
/// fails is logged, and the rest still goes. Ends where the control does not remove a row. @return -1. Writes
/// SEC_LAYOUT_DEPLOY, SEC_LAYOUT_ITEM, SEC_LAYOUT. Safe to do again in a list that was filled anew: the rows are
/// gone from this one.
CONSOLEDB_EXPORT int CSecLayoutSetFormView_OnMenuDelLayout(CListCtrl* list) noexcept;

/// Gives each checked client below an item (null: in the whole tree) the checked templates in place of those that it
/// has; a client is what has data above 1000. The number of a template's steps is noted as it is by now.
/// @return 1. Reads SEC_LAYOUT_ITEM, reads and writes SEC_LAYOUT_DEPLOY. Safe to do again.
CONSOLEDB_EXPORT int CSecLayoutSetFormView_EnumUserTreeChild(CTreeCtrl* tree, HTREEITEM parent,
                                                             CListCtrl* templates) noexcept;

/// Appends the organisation as CSecPolicyFormView_InsertDep does. Reads QD_sys_DepartMent, QD_client_Info.
CONSOLEDB_EXPORT void CSecLayoutSetFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;
/// Appends a department's clients as that does; with label_with_address they show their addresses.
/// Reads QD_client_Info.
CONSOLEDB_EXPORT void CSecLayoutSetFormView_InsertUser(CTreeCtrl* tree, HTREEITEM department, int depId,
                                                       int labelMode) noexcept;
/// As CSecLayoutSetFormView_InsertDep, for the picker of approvers. Reads QD_sys_DepartMent, QD_client_Info.
CONSOLEDB_EXPORT void CSecLayoutAddDlg_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept;

/// Reads a template for its dialog: adds its steps to the list, each at the top: "第1次审批人员" and so on, approvers'
/// names, their IDs, time-out. `stepType` becomes the last step's type, `nextStep` the number behind it. An ID below 1
/// is a new template, for which nothing is done. Reads SEC_LAYOUT_ITEM.
CONSOLEDB_EXPORT void CSecLayoutMouldDlg_OnInitDialog(int* stepType, int* nextStep, const int* templateId,
                                                      CListCtrl* list) noexcept;
/// Stores a template under its name, new or in place of the one that has it, with the rows of the list as its steps,
/// from the top on: approvers' names, their IDs and time-out from the columns 1 to 3. `typeIndex` is its kind less 1;
/// `stepType` becomes the type of each step. Of several templates of the name all get the kind, and the last the steps.
/// Clients that have it keep the number of steps that they were given.
/// @return 1, also where a statement failed; 0 where the template is not found behind its insertion, so it has no
/// steps, and where an exception was caught. All are logged. Reads and writes SEC_LAYOUT, writes SEC_LAYOUT_ITEM.
/// Safe to do again, unless its look-up failed: then there may be two.
CONSOLEDB_EXPORT int CSecLayoutMouldDlg_OnButSave(CListCtrl* steps, CString name, int typeIndex, int stepType) noexcept;

// --- approval requests -------------------------------------------------------------------------------------------
//
// Clients file requests, the system server notes them and how far their approval is.

/// What the data of a request list's row points to. It belongs to the module and lives as long as the row: until the
/// next search in the list, or until CSecLayoutLogFormview_OnMenuDelFile. A host reads it, keeps one sink for a list
/// and empties the list by a search alone. Where a row's data is anything else, the row has no request.
struct ApprovalRequest {
  std::int32_t kind;   ///< 1 decryption, 2 outgoing file, 5 off-line
  std::int32_t id;     ///< its ID
  std::int32_t begId;  ///< its number, by which its steps are found
};

/// Empties the list and fills it with the requests that were filed from one day to another: user, kind, state (empty
/// for one that is unknown), what is requested, remark, time; data: the address of an ApprovalRequest. Each row is
/// inserted at the top, so off-line requests come first, then outgoing files, then decryption. A kind that cannot be
/// read, or not to its end, is logged, and the next one follows. Where no day is chosen, the list stays empty and that
/// is logged. Reads SEC_BEG_TABLE, SEC_BEG2_TABLE, SEC_BEG5_TABLE.
CONSOLEDB_EXPORT void CSecLayoutLogFormview_OnButFind(CListCtrl* list, CDateTimeCtrl* start,
                                                      CDateTimeCtrl* end) noexcept;

/// Deletes the requests of all selected rows with their steps, and the rows; a statement that fails is logged, and the
/// rest still goes. An off-line request, and a row without a request, is removed from the list alone. Ends where the
/// control does not remove a row. @return -1.
/// Writes SEC_BEG_TABLE, SEC_BEG_STEP_TABLE, SEC_BEG2_TABLE, SEC_BEG2_STEP_TABLE. Safe to do again in a list that
/// was filled anew: the rows are gone from this one.
CONSOLEDB_EXPORT int CSecLayoutLogFormview_OnMenuDelFile(CListCtrl* list) noexcept;

/// @return where the system server keeps the file of a row's request; empty where there is none, for an off-line
/// request, for a row without a request (-1: none is selected), and on failure. Reads SEC_BEG_TABLE, SEC_BEG2_TABLE.
CONSOLEDB_EXPORT CString CSecLayoutLogFormview_OnMenuGetFile(CListCtrl* list, int row) noexcept;
/// As CSecLayoutLogFormview_OnMenuGetFile, for off-line requests too, and "无文件" in place of an empty path; empty for
/// the row -1. Reads SEC_BEG_TABLE, SEC_BEG2_TABLE, SEC_BEG5_TABLE.
CONSOLEDB_EXPORT CString CApprovalProcLogDlg_OnDblclkList1(CListCtrl* list, int row) noexcept;

/// Adds the steps of a request to the list, each at the top: approver, state, remark, when it was decided. Nothing is
/// added for a kind other than 1, 2 and 5. Reads SEC_BEG_STEP_TABLE, SEC_BEG2_STEP_TABLE or SEC_BEG5_STEP_TABLE.
CONSOLEDB_EXPORT void CSecLayoutLogLeaderDlg_OnInitDialog(int requestNumber, int kind, CListCtrl* list) noexcept;

// --- pickers of departments and clients ------------------------------------------------------------------------------
//
// Each appends to what its combo boxes hold: departments by their names, data ID; clients by their user names, data
// HDID. Without a selected department there are no clients.

/// Departments that the account may see. Reads QD_sys_DepartMent, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void CSecDecryptFileFormView_OnInitialUpdate(CComboBox* departments) noexcept;
/// The clients of the selected department. Reads QD_client_Info.
CONSOLEDB_EXPORT void CSecDecryptFileFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept;
/// All departments, whatever the account may see. Reads QD_sys_DepartMent.
CONSOLEDB_EXPORT void CSecFileBackFormView_OnInitialUpdate(CComboBox* departments) noexcept;
/// The clients of the selected department. Reads QD_client_Info.
CONSOLEDB_EXPORT void CSecFileBackFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept;
/// Departments and clients that the account may see. Reads QD_sys_DepartMent, QD_client_Info, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void CSelectLeakInfoDlg_OnInitDialog(CComboBox* departments, CComboBox* clients) noexcept;
/// The clients of the selected department. Reads QD_client_Info.
CONSOLEDB_EXPORT void CSelectLeakInfoDlg_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept;
/// Departments that the account may see, for the dispatch of patches. Reads QD_sys_DepartMent, QD_sys_AccountMan_Power.
CONSOLEDB_EXPORT void CDisPatchPolicyForm_OnInitialUpdate(CComboBox* departments) noexcept;

// --- backed-up files ---------------------------------------------------------------------------------------------

/// Reads which files of a client are backed up: `incFix` becomes the extensions that are, `exDir` the folders that are
/// not; both become empty where nothing is set (or its iState is 2), and stay as they are where the statement failed.
/// Reads SEC_FILE_BACKUP.
CONSOLEDB_EXPORT void CSecFileBackUpFormView_InitFileBackUpSet(int hdid, CString* incFix, CString* exDir) noexcept;
/// Sets that for each checked client below an item (null: in the whole tree); a client is what has data above 1000. The
/// texts go into statements as they are, so a host doubles the backslashes of folders.
/// Reads and writes SEC_FILE_BACKUP. Safe to do again.
CONSOLEDB_EXPORT void CSecFileBackUpFormView_EnumUserTreeChild(CTreeCtrl* tree, HTREEITEM parent, CString incFix,
                                                               CString exDir) noexcept;

/// Adds a client's backed-up files to the list, each at the top: user, name, path, "N KB" (rounded down), time; data:
/// ID, by which StartRecvBKFile fetches it. The client is what is selected in the combo box. A file is shown where its
/// name has `fileName` within it: "_" stands for any character, "%" for any number of them.
/// Reads sec_file_backup_list, QD_client_Info.
CONSOLEDB_EXPORT void CSecFileBackFormView_OnButFind(CComboBox* client, CString fileName, CListCtrl* list) noexcept;
/// Adds the backed-up files that a query of the console's gives (ID, name, bytes, path), each at the top: name, "N KB",
/// path; data: ID. @return 0.
CONSOLEDB_EXPORT int CSecBackFileDlg_OnInitDialog(CString sql, CListCtrl* list) noexcept;

// --- missing patches ---------------------------------------------------------------------------------------------

/// Adds the patches that clients miss to the list, each at the top, without data: user, patch, number, severity,
/// description, address, date, when it was installed. All clients' are shown, whatever the account may see; those whose
/// iType is 2 and more are not. Reads QD_Leak_INFO, QD_client_Info.
CONSOLEDB_EXPORT void CClientLeakInfoListView_Init(CListCtrl* list) noexcept;
/// As CClientLeakInfoListView_Init, by a query of the console's for the same eight columns.
CONSOLEDB_EXPORT void CClientLeakInfoListView_OnMenuRebrush(CListCtrl* list, CString sql) noexcept;
/// As CClientLeakInfoListView_OnMenuRebrush.
CONSOLEDB_EXPORT void CClientLeakInfoListView_OnMenuSelect(CString sql, CListCtrl* list) noexcept;

}  // namespace consoledb
