#include "consoledb/docsec.h"
#include "fill/checked_rows.h"
#include "fill/control.h"
#include "org/plain_tree.h"
#include "query/batch.h"
#include "query/query.h"

namespace consoledb {
namespace {

constexpr FailureLog tree_log = "Console!CSecKeyFormView::InsertDep  ";

/// Which of the keys a department has.
std::vector<bool> keys_of(int department, std::span<const int> keys) {
  return guarded("Console!CSecKeyFormView::IsRelate    error:%d\n", std::vector<bool>(keys.size()), [&] {
    return have_rows(aux_db(), silent, "Select * from SEC_KEY_USE where DEPID=%d and KeyID=%d", keys, department, each);
  });
}

}  // namespace

void CSecKeyFormView_InitTree(CTreeCtrl* tree) noexcept {
  fill_control(tree, tree_log, [](CTreeCtrl& control) {
    control.DeleteAllItems();
    CSecKeyFormView_InsertDep(&control, nullptr, 0);
  });
}

void CSecKeyFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  org::insert_plain_departments(tree, parent, parentDepId, tree_log);
}

void CSecKeyFormView_InitList(int depId, CListCtrl* list) noexcept {
  constexpr ExceptionLine broken = "Console!CSecKeyFormView::InitList(int nDepID) 1  error:%d\n";
  fill_control(list, broken, [&](CListCtrl& control) {
    control.DeleteAllItems();
    CheckedRows inserted(control, [&](std::span<const int> keys) { return keys_of(depId, keys); });
    guarded(broken, [&] {
      Rows rows = query(main_db(), "Console!CSecKeyFormView::InitList(int nDepID)  ",
                        "Select ID,KEY_Name,REMARK from SEC_KEY ");
      for (const auto& [id, name, remark] : rows.as<int, Text, Text>()) inserted.add({{name, remark}, id});
    });
    inserted.insert();
  });
}

int CSecKeyFormView_Save(int depId, int keyId) noexcept {
  constexpr StatementLine not_saved = "Console!CSecKeySetDlg::OnButSave()   mysql_real_query error:%s\n";
  return guarded("Console!CSecKeySetDlg::OnButSave()   error:%d\n", 1, [&] {
    if (!has_row(main_db(), silent, "Select * from SEC_KEY_USE where DEPID=%d", depId)) {
      execute(not_saved, "insert into SEC_KEY_USE(DEPID,KeyID) values(%d,%d)", depId, keyId);
    } else {
      execute(not_saved, "update SEC_KEY_USE set DEPID=%d,KeyID=%d where  DEPID=%d", depId, keyId, depId);
    }
    return 1;
  });
}

int save_sec_rule(CString name, CString key, CString remark) noexcept {
  execute("Console!CCreateKeyDlg::OnButSave()   mysql_real_query error:%s\n",
          "insert into SEC_KEY(KEY_Name,SEC_KEY.`Keys`,REMARK) values('%s','%s','%s')", name, key, remark);
  return 0;
}

void export_sec_file(CFile* file, CString sql) noexcept {
  guarded_silently(false, [&] {
    CFile& output = required(file);
    const auto write_line = [&](const CString& line) {
      output.Write(line.GetString(), static_cast<unsigned>(line.GetLength()));
    };
    Rows rows = query(main_db(), silent, "%s", Verbatim(sql));
    CString line;
    for (const auto& [key, name, remark] : rows.as<Text, Text, Text>()) {
      line.Format("delete from SEC_KEY where SEC_KEY.`Keys`='%s'\r\n", key);
      write_line(line);
      line.Format("INSERT INTO SEC_KEY (SEC_KEY.`Keys`, KEY_Name, REMARK) VALUES ('%s','%s','%s')\r\n", key, name,
                  remark);
      write_line(line);
    }
    return true;
  });
}

void import_sec_file(CString statement) noexcept {
  execute_script_line("Console!CCreateKeyDlg::LeadSecRule  mysql_real_query error:%s\n", statement);
}

}  // namespace consoledb
