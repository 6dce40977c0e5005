#include "consoledb/docsec.h"
#include "docsec/policy_tree.h"
#include "fill/control.h"
#include "org/plain_tree.h"
#include "query/batch.h"
#include "query/query.h"

namespace consoledb {

void CSecPolicyFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  org::insert_plain_departments(tree, parent, parentDepId, org::names_alone,
                                {.departments = "Console!CSecPolicyFormView::InsertDep  ",
                                 .clients = "Console!CSecPolicyFormView::InsertUser  "});
}

namespace {

/// What stands in no category, and the policy under whose number its own item is deployed.
constexpr int no_category = 0;
constexpr int whole_of_others = 0;

/// Checks the items whose policies are deployed to a department or client.
void check_deployed(CTreeCtrl& tree, int uid, std::span<const docsec::Entry> items) {
  std::vector<int> policies;
  for (const docsec::Entry& item : items) policies.push_back(item.id);
  const std::vector<bool> deployed =
      have_rows(aux_db(), silent, "Select * from SEC_POLICY_DEPLOY where UID=%d and PolicyID=%d", policies, uid, each);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (deployed[i]) tree.SetCheck(items[i].item, true);
  }
}

}  // namespace

void CSecPolicyFormView_InitPolicyTree(CTreeCtrl* tree, int uid) noexcept {
  constexpr FailureLog log = "Console!CSecPolicyFormView::InitPolicyTree(int nUID)  ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    control.DeleteAllItems();
    std::vector<docsec::Entry> categories = docsec::append_categories(control, log);
    const HTREEITEM others = docsec::append_category(control, "其他", no_category);
    categories.push_back({others, no_category});
    std::vector<docsec::Entry> policies =
        docsec::append_policies(control, categories,
                                {"Console!CSecPolicyFormView::InsertPolicy mysql_real_query  error:%s\n",
                                 "Console!CSecPolicyFormView::InsertPolicy  mysql_use_result error:%s\n",
                                 "Console!CSecPolicyFormView::InsertPolicy   error:%d\n"});
    policies.push_back({others, whole_of_others});
    check_deployed(control, uid, policies);
    for (const docsec::Entry& category : categories) control.Expand(category.item);
  });
}

int CSecPolicyFormView_IsDepHaveKey(int id, int isDepartment) noexcept {
  constexpr FailureLog log = "Console!CSecPolicyFormView::IsDepHaveKey  ";
  return guarded(log, 0, [&] {
    const std::optional<int> department =
        isDepartment != 0 ? id : first_number(main_db(), log, "select DepNameID from QD_client_Info where HDID=%d", id);
    if (!department) return 0;
    return has_row(main_db(), log, "select * from SEC_KEY_USE where DEPID=%d", *department) ? 1 : 0;
  });
}

int CSecPolicyFormView_IsInherit(int uid) noexcept {
  return guarded_silently(
      0, [&] { return has_row(main_db(), silent, "Select * from SEC_INHERIT_SET where UID=%d ", uid) ? 1 : 0; });
}

void CSecPolicyFormView_OnMenuSetNinherit(CTreeCtrl* tree) noexcept {
  guarded("Console!CSecKeyDeployDlg::OnMenuSetNinherit()   error:%d\n", [&] {
    const int uid = static_cast<int>(required(tree).GetItemData(tree->GetSelectedItem()));
    if (has_row(main_db(), silent, "select * from SEC_INHERIT_SET where UID=%d", uid)) return;
    execute("Console!CSecKeyDeployDlg::OnMenuSetNinherit()   mysql_real_query error:%s\n",
            "insert into SEC_INHERIT_SET(UID) values(%d)", uid);
  });
}

int CSecPolicyFormView_OnMenuSetInherit(CTreeCtrl* tree) noexcept {
  return guarded("Console!CSecPolicyFormView::OnMenuSetInherit()   error:%d\n", 0, [&] {
    const HTREEITEM selected = required(tree).GetSelectedItem();
    const int uid = static_cast<int>(tree->GetItemData(selected));
    const int department = static_cast<int>(tree->GetItemData(tree->GetParentItem(selected)));
    execute("Console!CSecPolicyFormView::OnMenuSetInherit()   mysql_real_query error:%s\n",
            "delete from SEC_INHERIT_SET where UID=%d", uid);
    execute("Console!CSecKeyDeployDlg::OnMenuSetInherit()1   mysql_real_query error:%s\n",
            "delete from SEC_POLICY_DEPLOY where UID=%d", uid);
    return department;
  });
}

void CSecPolicyFormView_Delete(int uid) noexcept {
  execute("Console!CSecPolicyFormView::Save(int nUID)   mysql_real_query error:%s\n",
          "delete from SEC_POLICY_DEPLOY where UID=%d", uid);
}

int CSecPolicyFormView_Insert(int uid, int policyId) noexcept {
  execute("Console!CSecPolicyFormView::OnButSave()   mysql_real_query error:%s\n",
          "insert into SEC_POLICY_DEPLOY(UID,PolicyID,state) values(%d,%d,0)", uid, policyId);
  return 1;
}

}  // namespace consoledb
