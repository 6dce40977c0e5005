#include <array>

#include "consoledb/docsec.h"
#include "docsec/policy_tree.h"
#include "fill/control.h"
#include "query/query.h"

namespace consoledb {
namespace {

constexpr FailureLog tree_log = "Console!CSecPolicyMDlg::InitTree()  ";
constexpr FailureLog policies_log = "Console!CSecPolicyMDlg::InsertPolicy  ";

}  // namespace

void CSecPolicyMDlg_InitTree(CTreeCtrl* tree) noexcept {
  fill_control(tree, tree_log, [](CTreeCtrl& control) {
    docsec::append_policies(control, docsec::append_categories(control, tree_log), policies_log);
  });
}

void CSecPolicyMDlg_InsertPolicy(CTreeCtrl* tree, HTREEITEM category, int categoryId) noexcept {
  fill_control(tree, policies_log, [&](CTreeCtrl& control) {
    const std::array categories{docsec::Entry{category, categoryId}};
    docsec::append_policies(control, categories, policies_log);
  });
}

void CSecGroupTreeDlg_OnInitDialog(CTreeCtrl* tree, HTREEITEM* lastItem) noexcept {
  constexpr FailureLog log = "Console!CSecGroupTreeDlg::OnInitDialog()  ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    required(lastItem);
    const std::vector<docsec::Entry> categories = docsec::append_categories(control, log);
    if (!categories.empty()) *lastItem = categories.back().item;
  });
}

void CSecPolicyMDlg_OnMenuNewSort(CString name) noexcept {
  guarded("Console!CSecPolicyMDlg::OnMenuNewSort()   error:%d\n", [&] {
    if (has_row(main_db(), silent, "Select * from SEC_POLICY_M where PolicySortName = '%s'", name)) return;
    execute("Console!CSecPolicyMDlg::OnMenuNewSort()   mysql_real_query error:%s\n",
            "insert into SEC_POLICY_M(PolicySortName) values('%s')", name);
  });
}

void CSecPolicyMDlg_OnMenuRename(CString name, int categoryId) noexcept {
  execute("Console!CSecPolicyMDlg::OnMenuRename()  mysql_real_query error:%s\n",
          "update SEC_POLICY_M set PolicySortName = '%s' where ID = %d", name, categoryId);
}

void CSecPolicyMDlg_OnMenuiDel(int categoryId) noexcept {
  execute("Console!CSecPolicyMDlg::OnMenuiDel()   mysql_real_query error:%s\n",
          "delete from SEC_POLICY_M where ID = %d", categoryId);
  execute("Console!CSecPolicyMDlg::OnMenuiDel()  mysql_real_query error:%s\n",
          "update SEC_POLICY set PolicySortID = 0 where PolicySortID = %d", categoryId);
}

void CSecPolicyMDlg_OnMenuMoveTo(int categoryId, int policyId) noexcept {
  execute("Console!CSecPolicyMDlg::OnMenuMoveTo()  mysql_real_query error:%s\n",
          "update SEC_POLICY set PolicySortID = %d where ID = %d", categoryId, policyId);
}

void CSecPolicyMDlg_OnSelchangedTreePolicy(int policyId, CString* procName, CString* encExt, CString* hardExt,
                                           CString* name, int* shownId) noexcept {
  constexpr FailureLog log = "Console!CSecPolicyMDlg::OnSelchangedTreePolicy  ";
  guarded(log, [&] {
    for (CString* text : {procName, encExt, hardExt, name}) required(text);
    required(shownId);
    Rows rows =
        query(main_db(), log, "Select PolicyName,ProcName,HardExt,EncExt from SEC_POLICY where ID = %d", policyId);
    for (const auto& [policy, process, hard, encrypted] : rows.as<Text, Text, Text, Text>()) {
      *shownId = policyId;
      *name = policy;
      *procName = process;
      *hardExt = hard;
      *encExt = encrypted;
    }
  });
}

void CSecPolicyMDlg_OnButAdd(CString name, CString procName, CString hardExt, CString encExt) noexcept {
  execute(
      "Console!CSecPolicyMDlg::OnButAdd()    mysql_real_query error:%s\n",
      "insert into SEC_POLICY(PolicyName,ProcName,HardExt,EncExt,PolicyLevel,PolicySortID,PassExt,PassPath,EncFlag) "
      "values('%s','%s','%s','%s',1,0,' ',' ',1)",
      name, procName, hardExt, encExt);
}

void CSecPolicyMDlg_OnButEdit(CString name, CString procName, CString hardExt, CString encExt, int policyId) noexcept {
  execute("Console!CSecPolicyMDlg::OnButEdit()    mysql_real_query error:%s\n",
          "update SEC_POLICY set PolicyName='%s',ProcName='%s',HardExt='%s',EncExt='%s' where ID = %d", name, procName,
          hardExt, encExt, policyId);
}

}  // namespace consoledb
