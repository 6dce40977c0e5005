#include "consoledb/docsec.h"
#include "fill/list.h"
#include "org/checked_clients.h"
#include "query/batch.h"

namespace consoledb {

void CSecFileBackUpFormView_InitFileBackUpSet(int hdid, CString* incFix, CString* exDir) noexcept {
  constexpr FailureLog log = "Console!CSecFileBackUpFormView::InitFileBackUpSet(int nID)  ";
  guarded(log, [&] {
    for (CString* text : {incFix, exDir}) required(text);
    Rows rows =
        query(main_db(), log,
              "Select ProcessName,IncFix,ExFix,IncDir,ExDir  from SEC_FILE_BACKUP where UID =%d and iState <> 2", hdid);
    CString included;
    CString excluded_folders;
    for (const Row& row : rows) {
      included = row.text(1);
      excluded_folders = row.text(4);
      break;
    }
    if (!rows.ok()) return;
    *incFix = included;
    *exDir = excluded_folders;
  });
}

void CSecFileBackUpFormView_EnumUserTreeChild(CTreeCtrl* tree, HTREEITEM parent, CString incFix,
                                              CString exDir) noexcept {
  constexpr StatementLine not_saved =
      "Console!CSecFileBackUpFormView::EnumUserTreeChild(HTREEITEM hItem)   mysql_real_query error:%s\n";
  guarded("Console!CSecFileBackUpFormView::EnumUserTreeChild(HTREEITEM hItem)   error:%d\n", [&] {
    const std::vector<int> clients = org::checked_clients(required(tree), parent);
    const std::vector<bool> have_settings =
        have_rows(main_db(), silent, "Select *  from SEC_FILE_BACKUP where UID =%d", clients, each);
    for (std::size_t i = 0; i < clients.size(); ++i) {
      const int hdid = clients[i];
      if (!have_settings[i]) {
        execute(not_saved, "insert into SEC_FILE_BACKUP(UID,IncFix,ExDir,iState) values(%d,'%s','%s',0)", hdid, incFix,
                exDir);
      } else {
        execute(not_saved, "update SEC_FILE_BACKUP set UID=%d,IncFix='%s',ExDir='%s',iState=0 where UID =%d", hdid,
                incFix, exDir, hdid);
      }
    }
  });
}

namespace {

/// A size in bytes as whole kilobytes.
const char* kilobytes(const Row& row, unsigned column, CString& space) {
  space.Format("%d KB", row.integer(column) / 1024);
  return space.GetString();
}

}  // namespace

void CSecFileBackFormView_OnButFind(CComboBox* client, CString fileName, CListCtrl* list) noexcept {
  static constexpr Cell cells[] = {{1}, {2}, {3}, {4, kilobytes}, {5}};
  constexpr FailureLog log = "Console!CSecFileBackFormView::OnButFind()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    const int hdid = static_cast<int>(required(client).GetItemData(client->GetCurSel()));
    insert_rows(control, {.cells = cells}, log,
                "Select sec_file_backup_list.ID,UserName,FileName,FilePath,Size,Time from "
                "sec_file_backup_list,qd_client_info where UID=HDID and UID=%d and FileName like'%%%s%%'",
                hdid, fileName);
  });
}

int CSecBackFileDlg_OnInitDialog(CString sql, CListCtrl* list) noexcept {
  static constexpr Cell cells[] = {{1}, {2, kilobytes}, {3}};
  constexpr FailureLog log = {"Console!CSecBackFileDlg::OnInitDialog() mysql_real_query error:%s\n",
                              "Console!CSecBackFileDlg::OnInitDialog())  mysql_use_result error:%s\n",
                              "Console!CSecBackFileDlg::OnInitDialog()   error:%d\n"};
  fill_control(list, log,
               [&](CListCtrl& control) { insert_rows(control, {.cells = cells}, log, "%s", Verbatim(sql)); });
  return 0;
}

}  // namespace consoledb
