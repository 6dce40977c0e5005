/// @file
/// What the exports over accounts, the organisation, chats and policies do when their tables are gone and when they are
/// given nulls.

#include <functional>

#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "consoledb/clientsvc.h"
#include "consoledb/docsec.h"
#include "consoledb/org.h"
#include "consoledb/policy.h"
#include "tests/support/export_test.h"
#include "ui/memory/check_list.h"
#include "ui/memory/fields.h"

namespace consoledb::test {
namespace {

class BadInput : public ExportTest {
 protected:
  ui::MemoryList& selected() {
    list.DeleteAllItems();
    list.SelectItem(list.InsertItem(0, "row"), true);
    list.SetItemData(0, 1);
    return list;
  }
  int read_account() {
    return get_system_account_inf(1, &text, &text, &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0],
                                  &n[0], &n[0], &n[0], &text, &text, n);
  }
  int save_account() { return save_system_account_inf(1, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", n); }
  int read_client() { return get_client_inf(1, &text, &text, &text, &text, &n[0], &n[0], &n[0]); }
  int edit_client() { return update_user_inf_edit(1, &text, &text, &text, &text, &combo, &combo, &combo); }
  static void save_settings(const char* pc) { save_net_inf_j(pc, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1); }
  void show_dispatch(CListCtrl* recipients) {
    show_file_dispath_description(1, &text, &text, n, n, &text, &text, n, n, &text, recipients);
  }
  static int save_dispatch(CListCtrl* recipients) {
    return save_file_dispathc_j("f", "p", "", "", "", 0, 0, 0, 0, 0, recipients);
  }
  void show_switches(CButton* box, int* minute) {
    CSecAppFormView_InitAppPolicy(1, box, box, box, box, box, box, box, box, box, box, box, box, box, &combo, &combo, n,
                                  n, minute);
  }
  void save_switches(CButton* box) {
    CSecAppFormView_Save(1, box, box, box, box, box, box, box, box, box, box, box, box, box, &combo, &combo, 0, 0, 0);
  }
  /// A list and a tree whose only items are checked, selected, and the client's with this number.
  CTreeCtrl& checked_tree() {
    tree.DeleteAllItems();
    item = tree.InsertItem("", 0, 0, nullptr);
    tree.SetItemData(item, 1001);
    tree.SetCheck(item, true);
    tree.SelectItem(item);
    return tree;
  }
  CListCtrl& checked_list() {
    selected().SetCheck(0, true);
    return list;
  }
  int save_template(CListCtrl* steps) { return CSecLayoutMouldDlg_OnButSave(steps, "t", 0, 0); }
  void find_requests(CListCtrl* requests) {
    date.SetTime(CDate{2026, 1, 2});
    CSecLayoutLogFormview_OnButFind(requests, &date, &date);
  }
  void fill_panel() { update_filter_user_panel(&combo, &combo, &combo); }

  int read_device(CString* remark) { return get_qd_rmvreg_clt_inf(1, &n[0], &n[0], &n[0], &text, remark); }
  int read_audit(int* chat) { return get_record_plc(1, &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], chat); }

  struct : ClientRightsArray {
    void Add(const ClientRights& /*rights*/) override {}
  } rights;
  struct : CFile {
    void Write(const void* /*bytes*/, unsigned /*count*/) override {}
  } file;
  ui::MemoryCheckList checks;
  ui::MemoryTree tree;
  ui::MemoryList list{std::vector<CString>(8)};
  ui::MemoryCombo combo;
  ui::MemoryButton button;
  ui::MemoryDateTime date;
  HTREEITEM item = nullptr;
  NetSettings settings;
  CString text;
  int n[202] = {1};
  char buffer[600] = "kept";
};

/// A case's ends: what stands behind `where` in each line, and perhaps which table was missed.
TEST_F(BadInput, EachStatementThatMissesItsTableIsLoggedInItsTurn) {
  const struct {
    const char* where;
    std::vector<std::string> ends;
    std::function<void()> call;
  } cases[] = {
      {"", {}, [] { EXPECT_EQ(logon_as_user("a", "") + is_have_rule(2, 1) + IsSecUser(1), 0); }},
      {"CMainFrame::OnNewdepartment()", {"   "}, [] { EXPECT_EQ(new_dep("d", 0), 0); }},
      {"CMainFrame::OnRename()", {"0   "}, [] { update_dep_name(1, "d"); }},
      {"CMainFrame::OnRename()", {"   "}, [&] { EXPECT_EQ(is_dep_exist(1, buffer), 0); }},
      {"CMainFrame::OnDeldepartment()", {"   qd_sys_department", "   qd_sys_accountman_power"}, [] { delete_dep(2); }},
      {"CMainFrame::OnMenuRemoveFilem()", {"  "}, [&] { EXPECT_EQ(get_usr_ip_name(1, &text, &text), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"   "}, [&] { EXPECT_EQ(read_client(), 0); }},
      {"CEditClientInfoDlg::OnOK()", {"   "}, [] { EXPECT_EQ(update_client_inf(1, "", "", 1, 1, 1), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"1  "}, [&] { init_dep_info(&combo, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"3  "}, [&] { init_seclevel(&combo, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"4  "}, [&] { init_leader(&combo, 1); }},
      {"CUserTreeView::OnMenuDeleteUserinfo()",
       {"  qd_client_info", "  qd_policy_removedev", "1  qd_policy_removeantivirus", "  qd_removerecord_devlog",
        "3  qd_removerecord_fileop", "4  qd_removewarn_devuse", "5  qd_removewarn_clientleave", "6  qd_client_info"},
       [] { delete_usr_inf(1); }},
      {"CSelectDepUserDlg::InsertDep", {"  "}, [&] { dlg_insert_dep(&tree, nullptr, 0); }},
      {"CSelectDepUserDlg::InsertUser", {"  "}, [&] { dlg_insert_usr(&tree, nullptr, 1); }},
      {"CClientTreeCtrl::InsertDep", {"  "}, [&] { clienttree_insert_dep(&tree, nullptr, 0, 0, 0); }},
      {"CClientTreeCtrl::InsertUser", {"  &global_db."}, [&] { clienttree_insert_usr(&tree, nullptr, 1, 0, 0); }},
      {"CUserTreeView::ShowNoDepUser()", {"  "}, [&] { show_nodep_usr(&tree, 0); }},
      {"CClientTreeCtrl::GetDepUserNum", {"1  "}, [&] { get_dep_usr_num(1, &n[0], &n[0]); }},
      {"CClientTreeCtrl::BrushState()", {"  "}, [&] { refreshtree(&tree); }},
      {"CClientTreeCtrl::MoveToDep", {"  "}, [] { move_to_dep(1, 1, 1); }},
      {"CClientTreeCtrl::MoveToDep", {"1  "}, [] { move_to_dep(1, 1, 0); }},
      {"CClientTreeCtrl::Change()", {"  "}, [] { EXPECT_EQ(get_client_num(), 0); }},
      {"CClientTreeCtrl::Change()", {"  "}, [] { EXPECT_EQ(get_online_client_num(), 0); }},

      {"CSysAccountListView::Init()", {" "}, [&] { EXPECT_EQ(update_system_account_list(&list), 0); }},
      {"CSysAccountListView::OnMenuAccountDel()",
       {" qd_removerecord_accountlog", "2 qd_sys_accountman", "3 qd_sys_accountman_power"},
       [&] { EXPECT_EQ(delete_system_account(&selected()), 1); }},
      {"CEditAccountDlg::OnInitDialog()", {" ", "1 "}, [&] { EXPECT_EQ(read_account(), 1); }},
      {"CEditAccountDlg::OnInitDialog()", {"1 "}, [&] { EXPECT_EQ(get_department_inf_of_account(n, 1), 1); }},
      {"CEditAccountDlg::OnOK()",
       {" qd_sys_accountman", " qd_sys_accountman", " qd_sys_accountman_power", " qd_sys_accountman_power",
        "4 qd_sys_accountman"},
       [&] { EXPECT_EQ(save_account(), 1); }},
      {"CSelectDepDlg::InsertDep", {" "}, [&] { InsertDep(&tree, nullptr, 0, n); }},
      {"CUserInfoListView::Init()", {"  "}, [&] { update_user_inf_list(&list); }},
      {"CUserInfoListView::Init()", {"  "}, [&] { update_user_inf_list_use_filter(&list, ""); }},
      {"CUserInfoListView::InitFilter()", {"  ", "  ", "  "}, [&] { fill_panel(); }},
      {"CUserInfoListView::OnMenuEdit()", {"  ", "  ", "  ", "  "}, [&] { EXPECT_EQ(edit_client(), 0); }},
      {"CUserInfoListView::OnMenuEdit()", {"   "}, [] { update_user_inf_ok("", "", 1, 1, 1, 1); }},
      {"CUserInfoListView::OnMenuDel()",
       {"  qd_policy_removedev", "1  qd_policy_removeantivirus", "3  qd_removerecord_devlog",
        "4  qd_removerecord_fileop", "5  qd_removewarn_devuse", "6  qd_removewarn_clientleave", "7  qd_client_info"},
       [&] { delete_user_inf(&selected()); }},
      {"CSeccurityListView::init()", {" "}, [&] { update_security_list(&list); }},
      {"CSeccurityListView::OnMenuNewSeccurity()", {"   "}, [] { insert_security_description("", ""); }},
      {"CSeccurityListView::OnMenuEditSeccurity()", {"   "}, [] { update_security_description("", "", 1); }},
      {"CUserInfoListView::OnMenuDel()",
       {"  qd_client_info", "  qd_policy_removereg", "  qd_sys_seclevel"},
       [&] { EXPECT_EQ(delete_security_level(&selected()), 0); }},
      {"CLeaderPeopleView::Init()", {" "}, [&] { update_leader_list(&list); }},
      {"CLeaderPeopleView::OnMenuNewPeople()", {"   "}, [] { insert_leader_inf("新", ""); }},
      {"CLeaderPeopleView::OnMenuEditPeople()", {" 0   "}, [] { update_leader_inf("", "", 1); }},
      {"CLeaderPeopleView::OnMenuDelPeople()",
       {" qd_client_info", " qd_policy_removereg", " qd_sys_leader"},
       [&] { EXPECT_EQ(delete_leader_inf(&selected()), 0); }},

      {"CRecordChatFormview::InsertDep", {" "}, [&] { insert_chat_tree_dep(&tree, nullptr, 2); }},
      {"CRecordChatFormview::InsertUser", {" "}, [&] { insert_chat_tree_usr(&tree, nullptr, 2, 1); }},
      {"CRecordChatFormview::InsertChatMess",
       {" MSN ", " QQ ", " Sina ", " 阿里旺旺 "},
       [&] { insert_chat_tree_msg(&tree, nullptr, 1); }},
      {"CRecordChatFormview::InitMess", {" "}, [&] { init_chat_msg(&n[0], &n[1], 1, &text, ""); }},
      {"CRecordChatFormview::ShowPageMess", {" "}, [&] { show_page_msg(1, &text, "select 1 from QD_Get_Chat"); }},
      {"CRecordChatFormview::OnButFind", {" "}, [&] { find_chat_msg_bysql("select 1 from QD_Get_Chat", &text); }},
      {"CRecordChatFormview::OnButDel()", {"  "}, [&] { del_chat_msg_bysql("delete from QD_Get_Chat"); }},
      {"CConnectWarnListView::IsEnable(int nHDID)", {" "}, [] { EXPECT_EQ(is_conn_enable(1), 0); }},
      {"CConnectWarnListView::OnMenuGeli()", {" "}, [] { EXPECT_EQ(get_connwarn_hdid_byid(1), 0); }},
      {"CConnectWarnListView::OnMenuGeli()", {"   "}, [] { update_conn_plc_status(1); }},
      {"CSoftWareListView::OnMenuDelete()",
       {"  qd_client_softinfo", "  1qd_client_softinfo", " 2 qd_client_softwarn"},
       [] { del_softinf_byid(1); }},

      {"CNetSetFormView::ShowInfo", {"  "}, [&] { EXPECT_EQ(update_net_inf_j(1, &settings), 0); }},
      {"CNetSetFormView::OnButSave()", {"   "}, [] { save_settings("pc"); }},
      {"CFileDispatchView::Init()", {"  "}, [&] { update_file_dispatch(&list); }},
      {"CFileDispatchView::GetRevAllNum", {"  "}, [] { EXPECT_EQ(Get_Rev_AllNum(1), "0/0"); }},
      {"CFileDispatchTaskDlg::OnInitDialog()",
       {"  qd_policy_dispatch_file_task", "1  qd_policy_dispatch_file_item"},
       [&] { show_dispatch(&list); }},
      {"CFileDispatchTaskDlg::OnButSave()", {"  ", "   ", "  "}, [&] { EXPECT_EQ(save_dispatch(&list), 2); }},
      {"CFileDispatchView::OnMenuDelFileDispatch()",
       {"   qd_policy_dispatch_file_task", " 1  qd_policy_dispatch_file_item"},
       [&] { EXPECT_EQ(delete_file_dispatch_j(&selected()), 1); }},
      {"CUserBaseInfoList::Init(",
       {"0)  ", "1)  ", "2)  ", "3)  ", "4)  ", "5)  qd_policy_devman", "6)  qd_policy_sys_man",
        "7)  qd_policy_isoalation", "7)  qd_policy_identity", "8)  qd_policy_record",
        ")移动存储设置  qd_policy_removeset", "9)  qd_policy_removedev", ")10  sec_policy'"},
       [&] { UserBaseInfoList_Init_j(1, &list); }},
      {"CSecLayoutAddDlg::InsertDep", {"  "}, [&] { update_dept_tree_j(nullptr, 1, &tree); }},
      {"CFileDispatchAddDlg::InsertUser", {"  "}, [&] { update_user_tree_j(nullptr, 1, &tree); }},

      {"CEditUDiskInfDlg::Init(CString sqlstring)",
       {"  "},
       [&] { init_udisk_policy_inf(&list, "select 1 from QD_Policy_RemoveReg"); }},
      {"CEditUDiskInfDlg::OnButtonDel()", {"     "}, [] { EXPECT_EQ(del_udisk_plc_inf(1), 0); }},
      {"CEditRegInfoDlg::OnInitDialog()", {"  "}, [&] { EXPECT_EQ(read_device(&text), 0); }},
      {"CEditRegInfoDlg::OnOK()", {"   "}, [] { update_qd_plc_rmvreg("", "", 1, 1, 1, 1); }},
      {"CRegDevWizard4Dlg::SaveRegInfo()", {"   "}, [] { EXPECT_EQ(save_reg_inf(1, 1, 1, 1, 1, 1, "", "", ""), 0); }},
      {"CUDiskUsrSetDlg::ShowUserPolicy", {"  "}, [&] { EXPECT_EQ(set_list_usr_diskplc(1, &rights), 0); }},
      {"CUDiskUsrSetDlg::OnButSave()", {"    "}, [] { EXPECT_EQ(save_udisk_use_plc_byid(1, 1, 1, 1, 1, 1), 0); }},
      {"CUDiskUsrSetDlg::OnButDel()", {"   "}, [] { del_udisk_use_plc_byid(1); }},
      {"CUdiskUseLogDlg::Init(int nType)", {"  "}, [&] { init_list_udisk_uselog(&list, ""); }},
      {"CUdiskUseLogDlg::OnMenuitSeclect()",
       {"  "},
       [&] { filter_udisk_use_log(&list, "select 1 from QD_RemoveRecord_DevLog"); }},
      {"CPieBarPicDlg::HDIDtoName", {"  "}, [] { EXPECT_EQ(strhdid_to_name("1"), ""); }},
      {"CEditUDiskInfDlg::OnFilter() 1", {"  "}, [&] { set_combo_leader_all(&combo); }},
      {"CEditUDiskInfDlg::OnFilter()", {"   "}, [&] { set_combo_dep_all(&combo); }},
      {"CEditRegInfoDlg::OnInitDialog()1", {"  "}, [&] { set_combo_dep_byid(&combo, 1); }},
      {"CEditRegInfoDlg::OnInitDialog()3", {"  "}, [&] { set_combo_leader_byid(&combo, 1); }},
      {"CEditRegInfoDlg::OnInitDialog()2", {"  "}, [&] { set_combo_seclevel_byid(&combo, 1); }},
      {"CRegDevWizard2Dlg::OnInitDialog()2", {"  "}, [&] { set_combo_seclevel_all(&combo); }},
      {"CUDiskUsrSetDlg::OnInitDialog()", {"  "}, [&] { set_cb_udisk_dep_all(&combo); }},
      {"CUDiskUsrSetDlg::OnSelchangeComboDep()", {"  "}, [&] { set_cb_usr_bydepid(&combo, 1); }},
      {"CUdiskUseLogDlg::OnInitDialog()", {"  "}, [&] { set_cb_dep_by_accounttype(&combo); }},
      {"CUdiskUseLogDlg::OnInitDialog() 1", {"  "}, [&] { set_cb_usr_by_accounttype(&combo); }},
      {"set_record_plc", {"   "}, [] { set_record_plc(1, 1, 1, 1, 1, 1, 1, 1); }},
      {"get_record_plc", {"  "}, [&] { EXPECT_EQ(read_audit(&n[0]), 0); }},
      {"show_dep_audit_plc", {"  "}, [&] { show_dep_audit_plc(&checks, 1); }},
      {"CRecordPolicyForm::ShowChildDepPolicy(int nDep)", {"  "}, [&] { show_childdep_audit_plc(&checks, 1); }},
      {"",
       {"get_deps(int nDep)  ", "CRecordPolicyForm::ShowChildDepPolicy(int nDep)  "},
       [&] { get_deps(&checks, 1); }},
      {"CRegRemoveUsePolicyView::ShowDepPolicy",
       {"1  qd_sys_department", "  qd_policy_removedev"},
       [&] { show_dep_plc_recursion(&checks, "", 1, 1); }},
      {"CSfilterSetView::GetAntiVirusState(int nHDID)", {"  "}, [] { EXPECT_EQ(get_antivirus_state(1), -1); }},
      {"CSfilterSetView::SetAntiVirusState", {"  "}, [] { EXPECT_EQ(set_antivirus_state(1, 1), 0); }},
      {"CSfilterSetView::ShowPolicy",
       {"  "},
       [&] { set_xlist_usr_plc(&checks, "", "select HDID from QD_client_Info"); }},
      {"CSfilterSetView::ShowChildDepPolicy", {"  "}, [&] { set_xlist_child_dep_plc(&checks, 1, ""); }},
      {"CSfilterSetView::", {"GetDep  ", "ShowChildDepPolicy  "}, [&] { get_deps_plc(&checks, 1, ""); }},
      {"", {"WriteRule  ", "WriteRule1  "}, [&] { write_rule(&file, 1, 1); }},
      {"ReadRule()", {"   "}, [] { read_rule("delete from QD_Policy_RemoveDev"); }},
      {"", {}, [&] { EXPECT_EQ(isable_show_export_user(&selected()), 0); }},
      {"CSecKeyFormView::InsertDep", {"  "}, [&] { CSecKeyFormView_InitTree(&tree); }},
      {"CSecKeyFormView::InitList(int nDepID)", {"  "}, [&] { CSecKeyFormView_InitList(1, &list); }},
      {"CSecKeySetDlg::OnButSave()", {"   "}, [] { EXPECT_EQ(CSecKeyFormView_Save(1, 1), 1); }},
      {"CCreateKeyDlg::OnButSave()", {"   "}, [] { EXPECT_EQ(save_sec_rule("", "", ""), 0); }},
      {"CCreateKeyDlg::LeadSecRule", {"  "}, [] { import_sec_file("delete from SEC_KEY"); }},
      {"CSecPolicyFormView::InsertDep", {"  "}, [&] { CSecPolicyFormView_InsertDep(&tree, nullptr, 0); }},
      {"CSecPolicyFormView::",
       {"InitPolicyTree(int nUID)  ", "InsertPolicy mysql_real_query  error:Table"},
       [&] { CSecPolicyFormView_InitPolicyTree(&tree, 1); }},
      {"CSecPolicyFormView::IsDepHaveKey", {"  "}, [] { EXPECT_EQ(CSecPolicyFormView_IsDepHaveKey(1, 1), 0); }},
      {"CSecPolicyFormView::IsDepHaveKey", {"  "}, [] { EXPECT_EQ(CSecPolicyFormView_IsDepHaveKey(1, 0), 0); }},
      {"", {}, [] { EXPECT_EQ(CSecPolicyFormView_IsInherit(1) + CSecAppFormView_IsInherit(1), 0); }},
      {"CSecKeyDeployDlg::OnMenuSetNinherit()",
       {"   "},
       [&] { CSecPolicyFormView_OnMenuSetNinherit(&checked_tree()); }},
      {"CSec",
       {"PolicyFormView::OnMenuSetInherit()   ", "KeyDeployDlg::OnMenuSetInherit()1   "},
       [&] { EXPECT_EQ(CSecPolicyFormView_OnMenuSetInherit(&checked_tree()), 0); }},
      {"CSecPolicyFormView::Save(int nUID)", {"   "}, [] { CSecPolicyFormView_Delete(1); }},
      {"CSecPolicyFormView::OnButSave()", {"   "}, [] { EXPECT_EQ(CSecPolicyFormView_Insert(1, 1), 1); }},
      {"CSecPolicyMDlg::InitTree()", {"  "}, [&] { CSecPolicyMDlg_InitTree(&tree); }},
      {"CSecPolicyMDlg::InsertPolicy", {"  "}, [&] { CSecPolicyMDlg_InsertPolicy(&tree, nullptr, 1); }},
      {"CSecGroupTreeDlg::OnInitDialog()", {"  "}, [&] { CSecGroupTreeDlg_OnInitDialog(&tree, &item); }},
      {"CSecPolicyMDlg::OnMenuNewSort()", {"   "}, [] { CSecPolicyMDlg_OnMenuNewSort("n"); }},
      {"CSecPolicyMDlg::OnMenuRename()", {"  "}, [] { CSecPolicyMDlg_OnMenuRename("n", 1); }},
      {"CSecPolicyMDlg::OnMenuiDel()", {"   sec_policy_m'", "  sec_policy'"}, [] { CSecPolicyMDlg_OnMenuiDel(1); }},
      {"CSecPolicyMDlg::OnMenuMoveTo()", {"  "}, [] { CSecPolicyMDlg_OnMenuMoveTo(1, 1); }},
      {"CSecPolicyMDlg::OnSelchangedTreePolicy",
       {"  "},
       [&] { CSecPolicyMDlg_OnSelchangedTreePolicy(1, &text, &text, &text, &text, n); }},
      {"CSecPolicyMDlg::OnButAdd()", {"    "}, [] { CSecPolicyMDlg_OnButAdd("", "", "", ""); }},
      {"CSecPolicyMDlg::OnButEdit()", {"    "}, [] { CSecPolicyMDlg_OnButEdit("", "", "", "", 1); }},
      {"CSecAppFormView::InsertDep", {"  "}, [&] { CSecAppFormView_InsertDep(&tree, nullptr, 0); }},
      {"CSecAppFormView::InsertUser", {"  "}, [&] { CSecAppFormView_InsertUser(&tree, nullptr, 1, 1); }},
      {"CSecAppFormView::InitTree()", {"  "}, [&] { show_switches(&button, n); }},
      {"CSecAppFormView::", {"OnButSave()  ", "Save(int nUID)   "}, [&] { save_switches(&button); }},
      {"CSecLayoutSetFormView::OnInitDialog()", {"  "}, [&] { CSecLayoutSetFormView_InitList(&list); }},
      {"CSecLayoutSetFormView::OnInitDialog()", {"  "}, [&] { CSecLayoutSetFormView_InitLayoutList(&list, 1); }},
      {"", {}, [] { EXPECT_EQ(CSecLayoutSetFormView_IsSelect(1, 1), 0); }},
      {"C",
       {"SecLayoutSetFormView::OnMenuDelLayout()   sec_layout_deploy",
        "SecLayoutSetFormView::OnMenuDelLayout()1   sec_layout_item", "LayOutSetDlg::OnMenuDelLayout()   sec_layout'"},
       [&] { EXPECT_EQ(CSecLayoutSetFormView_OnMenuDelLayout(&selected()), -1); }},
      {"C",
       {"SecLayoutSetFormView::EnumUserTreeChild(HTREEITEM hItem)   ", "LayOutSetDlg::Save   "},
       [&] { EXPECT_EQ(CSecLayoutSetFormView_EnumUserTreeChild(&checked_tree(), nullptr, &checked_list()), 1); }},
      {"CSecLayoutSetFormView::InsertDep", {"  "}, [&] { CSecLayoutSetFormView_InsertDep(&tree, nullptr, 0); }},
      {"CSecLayoutSetFormView::InsertUser", {"  "}, [&] { CSecLayoutSetFormView_InsertUser(&tree, nullptr, 1, 3); }},
      {"CSecLayoutAddDlg::InsertDep", {"  "}, [&] { CSecLayoutAddDlg_InsertDep(&tree, nullptr, 0); }},
      {"CSecLayoutMouldDlg::OnInitDialog()", {"  "}, [&] { CSecLayoutMouldDlg_OnInitDialog(n + 1, n + 2, n, &list); }},
      {"CSecLayoutMouldDlg::OnButSave()", {"   ", "1  "}, [&] { EXPECT_EQ(save_template(&list), 0); }},
      {"CSecLayoutLogFormview::OnButFind()", {"  ", "2  ", "3  "}, [&] { find_requests(&list); }},
      {"CSecLayoutLogLeaderDlg::OnInitDialog()", {"  "}, [&] { CSecLayoutLogLeaderDlg_OnInitDialog(1, 5, &list); }},
      {"CSecDecryptFileFormView::OnInitialUpdate()", {"  "}, [&] { CSecDecryptFileFormView_OnInitialUpdate(&combo); }},
      {"CSecDecryptFileFormView::OnSelchangeComboDep()",
       {"  "},
       [&] { CSecDecryptFileFormView_OnSelchangeComboDep(&combo, &combo); }},
      {"CSecFileBackFormView::OnInitialUpdate()", {"  "}, [&] { CSecFileBackFormView_OnInitialUpdate(&combo); }},
      {"CSecFileBackFormView::OnSelchangeComboDep()",
       {"  "},
       [&] { CSecFileBackFormView_OnSelchangeComboDep(&combo, &combo); }},
      {"CSelectLeakInfoDlg::OnInitDialog()", {"  ", "  "}, [&] { CSelectLeakInfoDlg_OnInitDialog(&combo, &combo); }},
      {"CSelectLeakInfoDlg::OnSelchangeComboDep()",
       {"  "},
       [&] { CSelectLeakInfoDlg_OnSelchangeComboDep(&combo, &combo); }},
      {"CDisPatchPolicyForm::OnInitialUpdate()", {"  "}, [&] { CDisPatchPolicyForm_OnInitialUpdate(&combo); }},
      {"CSecFileBackUpFormView::InitFileBackUpSet(int nID)",
       {"  "},
       [&] { CSecFileBackUpFormView_InitFileBackUpSet(1, &text, &text); }},
      {"CSecFileBackUpFormView::EnumUserTreeChild(HTREEITEM hItem)",
       {"   "},
       [&] { CSecFileBackUpFormView_EnumUserTreeChild(&checked_tree(), nullptr, "", ""); }},
      {"CSecFileBackFormView::OnButFind()", {"  "}, [&] { CSecFileBackFormView_OnButFind(&combo, "", &list); }},
      {"CSecBackFileDlg::OnInitDialog()",
       {" "},
       [&] { CSecBackFileDlg_OnInitDialog("select 1 from sec_file_backup_list", &list); }},
      {"CClientLeakInfoListView::Init()", {"  "}, [&] { CClientLeakInfoListView_Init(&list); }},
  };
  alter_schema("drop table " + server.value("select group_concat(table_name) from information_schema.tables where "
                                            "table_schema='QDsoftdb' and table_name<>'QD_RemoveRecord_AdminOp'"));
  const std::string missed = "mysql_real_query error:Table 'qdsoftdb.";
  for (const auto& c : cases) {
    c.call();
    const std::vector<std::string> log = take_log();
    ASSERT_EQ(log.size(), c.ends.size()) << c.where << testing::PrintToString(log);
    for (std::size_t i = 0; i < log.size(); ++i) {
      const std::size_t at = std::min(log[i].find(missed), log[i].size());
      EXPECT_THAT(std::string(log[i]).erase(at, missed.size()), logged("" + (c.where + c.ends[i])));
    }
    EXPECT_TRUE(usable()) << c.where;
  }
  EXPECT_STREQ(buffer, "kept");
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp"),
              ElementsAre("重命名部门|d", "删除登录账户|row", "删除用户信息|", "删除密级|row", "增加责任人|新",
                          "删除责任人|row"));
}

/// The same line tells of all that is thrown in an export.
TEST_F(BadInput, ANullArgumentTakesTheExceptionPath) {
  const struct {
    const char* line;
    std::function<void()> call;
  } cases[] = {
      {"CMainFrame::OnRename()   ", [] { EXPECT_EQ(is_dep_exist(1, nullptr), 0); }},
      {"CSelectDepUserDlg::InsertUser   ", [&] { EXPECT_EQ(get_usr_ip_name(1, &text, nullptr), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()   ",
       [&] { EXPECT_EQ(get_client_inf(1, &text, &text, &text, &text, &n[0], &n[0], nullptr), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()1   ", [] { init_dep_info(nullptr, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()3   ", [] { init_seclevel(nullptr, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()4   ", [] { init_leader(nullptr, 1); }},
      {"CSelectDepUserDlg::InsertDep   ", [] { dlg_insert_dep(nullptr, nullptr, 0); }},
      {"CSelectDepUserDlg::InsertUser   ", [] { dlg_insert_usr(nullptr, nullptr, 1); }},
      {"CClientTreeCtrl::GetDepUserNum    ", [&] { get_dep_usr_num(1, &n[0], nullptr); }},
      {"CClientTreeCtrl::BrushState()   ", [] { refreshtree(nullptr); }},
      {"CClientTreeCtrl::InsertDep   ", [] { clienttree_insert_dep(nullptr, nullptr, 0, 0, 0); }},
      {"CClientTreeCtrl::InsertUser  &global_db.   ", [] { clienttree_insert_usr(nullptr, nullptr, 1, 0, 0); }},
      {"CUserTreeView::ShowNoDepUser()   ", [] { show_nodep_usr(nullptr, 0); }},

      {"CSysAccountListView::Init()   ", [] { EXPECT_EQ(update_system_account_list(nullptr), 0); }},
      {"CSysAccountListView::OnMenuAccountDel()   ", [] { EXPECT_EQ(delete_system_account(nullptr), 0); }},
      {"CSysAccountListView::OnMenuAccountDel()   ", [&] { EXPECT_EQ(delete_system_account_list(&list, 2), 0); }},
      {"CSysAccountListView::OnMenuAccountDel()   ", [&] { EXPECT_EQ(delete_system_account_list(&list, -1), 0); }},
      {"CEditAccountDlg::OnInitDialog()   ", [] { EXPECT_EQ(get_department_inf_of_account(nullptr, 1), 0); }},
      {"CSelectDepDlg::InsertDep   ", [&] { InsertDep(&tree, nullptr, 1, nullptr); }},
      {"CUserInfoListView::Init()   ", [] { update_user_inf_list(nullptr); }},
      {"CUserInfoListView::Init()   ", [] { update_user_inf_list_use_filter(nullptr, ""); }},
      {"CUserInfoListView::InitFilter()   ", [&] { update_filter_user_panel(nullptr, &combo, &combo); }},
      {"CUserInfoListView::InitFilter()   ", [&] { update_filter_user_panel(&combo, &combo, nullptr); }},
      {"CUserInfoListView::OnMenuEdit()   ",
       [&] { EXPECT_EQ(update_user_inf_edit(1, &text, &text, &text, nullptr, &combo, &combo, &combo), 0); }},
      {"CUserInfoListView::OnMenuDel()   ", [] { delete_user_inf(nullptr); }},
      {"CSeccurityListView::init()   ", [] { update_security_list(nullptr); }},
      {"CUserInfoListView::OnMenuDel()   ", [] { EXPECT_EQ(delete_security_level(nullptr), 0); }},
      {"CLeaderPeopleView::Init()   ", [] { update_leader_list(nullptr); }},
      {"CLeaderPeopleView::OnMenuDelPeople()   ", [] { EXPECT_EQ(delete_leader_inf(nullptr), 0); }},

      {"CRecordChatFormview::InsertDep   ", [] { insert_chat_tree_dep(nullptr, nullptr, 0); }},
      {"CRecordChatFormview::InsertUser   ", [] { insert_chat_tree_usr(nullptr, nullptr, 1, 1); }},
      {"CRecordChatFormview::InsertChatMess MSN  ", [] { insert_chat_tree_msg(nullptr, nullptr, 1); }},
      {"CRecordChatFormview::InitMess   ", [&] { init_chat_msg(nullptr, &n[0], 1, &text, ""); }},
      {"CRecordChatFormview::InitMess   ", [&] { init_chat_msg(&n[0], nullptr, 1, &text, ""); }},
      {"CRecordChatFormview::ShowPageMess   ", [] { show_page_msg(1, nullptr, "select 1"); }},
      {"CRecordChatFormview::OnButFind   ", [] { find_chat_msg_bysql("select 1", nullptr); }},
      {"CRecordClientWarnView::OnMenuitSeclect()   ", [&] { filter_clt_offlinercd(&list, 1, nullptr); }},

      {"CNetSetFormView::ShowInfo   ", [] { EXPECT_EQ(update_net_inf_j(1, nullptr), 0); }},
      {"CFileDispatchView::Init()    ", [] { update_file_dispatch(nullptr); }},
      {"CFileDispatchTaskDlg::OnInitDialog()   ", [&] { show_dispatch(nullptr); }},
      {"CFileDispatchTaskDlg::OnInitDialog()   ",
       [&] { show_file_dispath_description(1, &text, &text, n, n, &text, &text, n, n, nullptr, &list); }},
      {"CFileDispatchTaskDlg::OnButSave()   ", [&] { EXPECT_EQ(save_dispatch(nullptr), 2); }},
      {"CFileDispatchView::OnMenuDelFileDispatch()   ", [] { EXPECT_EQ(delete_file_dispatch_j(nullptr), 0); }},
      {"CUserBaseInfoList::Init(0)   ", [] { UserBaseInfoList_Init_j(1, nullptr); }},
      {"CSecLayoutAddDlg::InsertDep   ", [] { update_dept_tree_j(nullptr, 1, nullptr); }},
      {"CFileDispatchAddDlg::InsertUser   ", [] { update_user_tree_j(nullptr, 1, nullptr); }},

      {"CEditUDiskInfDlg::Init(CString sqlstring)   ", [] { init_udisk_policy_inf(nullptr, ""); }},
      {"CEditRegInfoDlg::OnInitDialog()   ", [&] { EXPECT_EQ(read_device(nullptr), 0); }},
      {"CUDiskUsrSetDlg::ShowUserPolicy   ", [] { EXPECT_EQ(set_list_usr_diskplc(1, nullptr), 0); }},
      {"CUdiskUseLogDlg::Init(int nType)   ", [] { init_list_udisk_uselog(nullptr, ""); }},
      {"CUdiskUseLogDlg::OnMenuitSeclect()   ", [] { filter_udisk_use_log(nullptr, ""); }},
      {"CEditUDiskInfDlg::OnFilter() 1   ", [] { set_combo_leader_all(nullptr); }},
      {"CUDiskUsrSetDlg::OnSelchangeComboDep()   ", [] { set_cb_usr_bydepid(nullptr, 1); }},
      {"CUdiskUseLogDlg::OnInitDialog() 1   ", [] { set_cb_usr_by_accounttype(nullptr); }},
      {"get_record_plc   ", [&] { EXPECT_EQ(read_audit(nullptr), 0); }},
      {"show_dep_audit_plc   ", [] { show_dep_audit_plc(nullptr, 1); }},
      {"CRecordPolicyForm::ShowChildDepPolicy(int nDep)   ", [] { show_childdep_audit_plc(nullptr, 1); }},
      {"get_deps(int nDep)   ", [] { get_deps(nullptr, 1); }},
      {"CRegRemoveUsePolicyView::ShowDepPolicy   ", [] { show_dep_plc_recursion(nullptr, "", 1, 1); }},
      {"CSfilterSetView::ShowPolicy   ", [] { set_xlist_usr_plc(nullptr, "", ""); }},
      {"CSfilterSetView::ShowChildDepPolicy   ", [] { set_xlist_child_dep_plc(nullptr, 1, ""); }},
      {"CSfilterSetView::GetDep   ", [] { get_deps_plc(nullptr, 1, ""); }},
      {"WriteRule1   ", [] { write_rule(nullptr, 0, 1); }},
      {"CSecKeyFormView::InsertDep   ", [] { CSecKeyFormView_InitTree(nullptr); }},
      {"CSecKeyFormView::InitList(int nDepID) 1  ", [] { CSecKeyFormView_InitList(1, nullptr); }},
      {"CSecKeyDeployDlg::OnMenuSetNinherit()   ", [] { CSecPolicyFormView_OnMenuSetNinherit(nullptr); }},
      {"CSecPolicyFormView::OnMenuSetInherit()   ", [] { EXPECT_EQ(CSecPolicyFormView_OnMenuSetInherit(nullptr), 0); }},
      {"CSecGroupTreeDlg::OnInitDialog()   ", [&] { CSecGroupTreeDlg_OnInitDialog(&tree, nullptr); }},
      {"CSecPolicyMDlg::OnSelchangedTreePolicy   ",
       [&] { CSecPolicyMDlg_OnSelchangedTreePolicy(1, &text, &text, &text, &text, nullptr); }},
      {"CSecAppFormView::InitTree()   ", [&] { show_switches(&button, nullptr); }},
      {"CSecAppFormView::OnButSave()   ", [&] { save_switches(nullptr); }},
      {"CSecLayoutSetFormView::OnInitDialog()   ", [] { CSecLayoutSetFormView_InitList(nullptr); }},
      {"CSecLayoutSetFormView::OnMenuDelLayout()   ",
       [] { EXPECT_EQ(CSecLayoutSetFormView_OnMenuDelLayout(nullptr), -1); }},
      {"CSecLayoutSetFormView::EnumUserTreeChild(HTREEITEM hItem)    ",
       [&] { EXPECT_EQ(CSecLayoutSetFormView_EnumUserTreeChild(nullptr, nullptr, &list), 1); }},
      {"CSecLayoutMouldDlg::OnInitDialog()  ", [&] { CSecLayoutMouldDlg_OnInitDialog(n, n, nullptr, &list); }},
      {"CSecLayoutMouldDlg::OnButSave()   ", [&] { EXPECT_EQ(save_template(nullptr), 0); }},
      {"CSecLayoutLogFormview::OnButFind()   ", [&] { CSecLayoutLogFormview_OnButFind(&list, &date, nullptr); }},
      {"CSecLayoutLogFormview::OnMenuDelFile()   ",
       [] { EXPECT_EQ(CSecLayoutLogFormview_OnMenuDelFile(nullptr), -1); }},
      {"CSecLayoutLogFormview::OnMenuGetFile()   ",
       [] { EXPECT_EQ(CSecLayoutLogFormview_OnMenuGetFile(nullptr, 0), ""); }},
      {"CSecLayoutLogFormview::OnDblclkListLayout   ",
       [] { EXPECT_EQ(CApprovalProcLogDlg_OnDblclkList1(nullptr, 0), "无文件"); }},
      {"CSecFileBackFormView::OnSelchangeComboDep()   ",
       [&] { CSecFileBackFormView_OnSelchangeComboDep(nullptr, &combo); }},
      {"CSelectLeakInfoDlg::OnSelchangeComboDep()   ",
       [&] { CSelectLeakInfoDlg_OnSelchangeComboDep(nullptr, &combo); }},
      {"CSecFileBackUpFormView::InitFileBackUpSet(int nID)   ",
       [&] { CSecFileBackUpFormView_InitFileBackUpSet(1, &text, nullptr); }},
      {"CSecFileBackUpFormView::EnumUserTreeChild(HTREEITEM hItem)   ",
       [] { CSecFileBackUpFormView_EnumUserTreeChild(nullptr, nullptr, "", ""); }},
      {"CSecFileBackFormView::OnButFind()   ", [&] { CSecFileBackFormView_OnButFind(nullptr, "", &list); }},
      {"CSecBackFileDlg::OnInitDialog()   ", [] { EXPECT_EQ(CSecBackFileDlg_OnInitDialog("select 1", nullptr), 0); }},
  };
  for (const auto& c : cases) {
    c.call();
    EXPECT_THAT(take_log(), ElementsAre(logged(c.line + std::string("error:"))));
  }
}

}  // namespace
}  // namespace consoledb::test
