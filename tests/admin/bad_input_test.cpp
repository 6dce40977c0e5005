/// @file
/// What the exports over accounts, the organisation and chats do when their tables are gone or hold nulls, when they
/// are given nulls, and when they are given texts that do not fit.

#include <gmock/gmock.h>

#include <functional>

#include "consoledb/admin.h"
#include "consoledb/audit.h"
#include "consoledb/org.h"
#include "tests/support/world.h"
#include "ui/memory/combo.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class BadInput : public test::SessionTest {
 protected:
  BadInput() {
    server.run(
        "insert into QD_sys_DepartMent(ID,DepName) values(1,'d'); insert into QD_sys_AccountMan(ID,Name) values(1,'a');"
        "insert into QD_sys_SecLevel(ID) values(1); insert into QD_sys_Leader(ID) values(1);"
        "insert into QD_client_Info(HDID,DepNameID) values(1,1)");
    list.SetItemData(list.InsertItem(0, "row"), 1);
  }

  ui::MemoryList& selected() {
    if (list.GetItemCount() == 0) list.InsertItem(0, "row");
    list.SelectItem(0, true);
    return list;
  }
  int read_account() {
    return get_system_account_inf(1, &text, &text, &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0],
                                  &n[0], &n[0], &n[0], &text, &text, n);
  }
  static int save_account(int id, const CString& name, const CString& password, const CString& remark) {
    int departments[100] = {1};
    return save_system_account_inf(id, name, password, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, remark, "", departments);
  }
  void read_clean_up() {
    get__qd_sys_ClearDb(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10], &n[11], &n[12],
                        &n[13], &n[14], &n[15], &n[16], &n[17], &n[18], &n[19], &n[20], &n[21]);
  }
  static void save_clean_up() {
    save_qd_sys_ClearDb(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22);
  }
  int read_client() { return get_client_inf(1, &text, &text, &text, &text, &n[0], &n[0], &n[0]); }
  int edit_client() { return update_user_inf_edit(1, &text, &text, &text, &text, &combo, &combo, &combo); }
  void fill_panel() { update_filter_user_panel(&combo, &combo, &combo); }

  ui::MemoryTree tree;
  ui::MemoryList list{std::vector<CString>(8)};
  ui::MemoryCombo combo;
  CString text;
  int n[202] = {};
  char name[600] = "kept";
};

/// A case's texts: where a statement is logged, behind `where`, and the table that it misses.
TEST_F(BadInput, EachStatementThatMissesItsTableIsLoggedInItsTurn) {
  const struct {
    const char* where;
    std::vector<const char*> missed;
    std::function<void()> call;
  } cases[] = {
      {"", {}, [] { EXPECT_EQ(logon_as_user("a", "") + is_have_rule(2, 1) + IsSecUser(1), 0); }},
      {"CMainFrame::OnNewdepartment()", {"   qd_sys_department"}, [] { EXPECT_EQ(new_dep("d", 0), 0); }},
      {"CMainFrame::OnRename()", {"0   qd_sys_department"}, [] { update_dep_name(1, "d"); }},
      {"CMainFrame::OnRename()", {"   qd_sys_department"}, [&] { EXPECT_EQ(is_dep_exist(1, name), 0); }},
      {"CMainFrame::OnDeldepartment()", {"   qd_sys_department", "   qd_sys_accountman_power"}, [] { delete_dep(2); }},
      {"CMainFrame::OnMenuRemoveFilem()",
       {"  qd_client_info"},
       [&] { EXPECT_EQ(get_usr_ip_name(1, &text, &text), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"   qd_client_info"}, [&] { EXPECT_EQ(read_client(), 0); }},
      {"CEditClientInfoDlg::OnOK()",
       {"   qd_client_info"},
       [] { EXPECT_EQ(update_client_inf(1, "", "", 1, 1, 1), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"1  qd_sys_department"}, [&] { init_dep_info(&combo, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"3  qd_sys_seclevel"}, [&] { init_seclevel(&combo, 1); }},
      {"CEditClientInfoDlg::OnInitDialog()", {"4  qd_sys_leader"}, [&] { init_leader(&combo, 1); }},
      {"CUserTreeView::OnMenuDeleteUserinfo()",
       {"  qd_client_info", "  qd_policy_removedev", "1  qd_policy_removeantivirus", "  qd_removerecord_devlog",
        "3  qd_removerecord_fileop", "4  qd_removewarn_devuse", "5  qd_removewarn_clientleave", "6  qd_client_info"},
       [] { delete_usr_inf(1); }},
      {"CSelectDepUserDlg::InsertDep", {"  qd_sys_department"}, [&] { dlg_insert_dep(&tree, nullptr, 0); }},
      {"CSelectDepUserDlg::InsertUser", {"  qd_client_info"}, [&] { dlg_insert_usr(&tree, nullptr, 1); }},
      {"CClientTreeCtrl::InsertDep", {"  qd_sys_department"}, [&] { clienttree_insert_dep(&tree, nullptr, 0, 0, 0); }},
      {"CClientTreeCtrl::InsertUser",
       {"  &global_db.qd_client_info"},
       [&] { clienttree_insert_usr(&tree, nullptr, 1, 0, 0); }},
      {"CUserTreeView::ShowNoDepUser()", {"  qd_client_info"}, [&] { show_nodep_usr(&tree, 0); }},
      {"CClientTreeCtrl::GetDepUserNum", {"1  qd_sys_department"}, [&] { get_dep_usr_num(1, &n[0], &n[0]); }},
      {"CClientTreeCtrl::BrushState()", {"  qd_client_info"}, [&] { refreshtree(&tree); }},
      {"CClientTreeCtrl::MoveToDep", {"  qd_client_info"}, [] { move_to_dep(1, 1, 1); }},
      {"CClientTreeCtrl::MoveToDep", {"1  qd_sys_department"}, [] { move_to_dep(1, 1, 0); }},
      {"CClientTreeCtrl::Change()", {"  qd_client_info"}, [] { EXPECT_EQ(get_client_num(), 0); }},
      {"CClientTreeCtrl::Change()", {"  qd_client_info"}, [] { EXPECT_EQ(get_online_client_num(), 0); }},

      {"CSysAccountListView::Init()", {" qd_sys_accountman"}, [&] { EXPECT_EQ(update_system_account_list(&list), 0); }},
      {"CSysAccountListView::OnMenuAccountDel()",
       {" qd_removerecord_accountlog", "2 qd_sys_accountman", "3 qd_sys_accountman_power"},
       [&] { EXPECT_EQ(delete_system_account(&selected()), 1); }},
      {"CEditAccountDlg::OnInitDialog()",
       {" qd_sys_accountman", "1 qd_sys_department"},
       [&] { EXPECT_EQ(read_account(), 1); }},
      {"CEditAccountDlg::OnInitDialog()",
       {"1 qd_sys_department"},
       [&] { EXPECT_EQ(get_department_inf_of_account(n, 1), 1); }},
      {"CEditAccountDlg::OnOK()",
       {" qd_sys_accountman", " qd_sys_accountman", " qd_sys_accountman_power", " qd_sys_accountman_power",
        "4 qd_sys_accountman"},
       [] { EXPECT_EQ(save_account(1, "a", "", ""), 1); }},
      {"CSelectDepDlg::InsertDep", {" qd_sys_department"}, [&] { InsertDep(&tree, nullptr, 0, n); }},
      {"CUserInfoListView::Init()", {"  qd_client_info"}, [&] { update_user_inf_list(&list); }},
      {"CUserInfoListView::Init()", {"  qd_client_info"}, [&] { update_user_inf_list_use_filter(&list, ""); }},
      {"CUserInfoListView::InitFilter()",
       {"  qd_sys_department", "  qd_sys_seclevel", "  qd_sys_leader"},
       [&] { fill_panel(); }},
      {"CUserInfoListView::OnMenuEdit()",
       {"  qd_client_info", "  qd_sys_department", "  qd_sys_seclevel", "  qd_sys_leader"},
       [&] { EXPECT_EQ(edit_client(), 0); }},
      {"CUserInfoListView::OnMenuEdit()", {"   qd_client_info"}, [] { update_user_inf_ok("", "", 1, 1, 1, 1); }},
      {"CUserInfoListView::OnMenuDel()",
       {"  qd_policy_removedev", "1  qd_policy_removeantivirus", "3  qd_removerecord_devlog",
        "4  qd_removerecord_fileop", "5  qd_removewarn_devuse", "6  qd_removewarn_clientleave", "7  qd_client_info"},
       [&] { delete_user_inf(&selected()); }},
      {"CSeccurityListView::init()", {" qd_sys_seclevel"}, [&] { update_security_list(&list); }},
      {"CSeccurityListView::OnMenuNewSeccurity()", {"   qd_sys_seclevel"}, [] { insert_security_description("", ""); }},
      {"CSeccurityListView::OnMenuEditSeccurity()",
       {"   qd_sys_seclevel"},
       [] { update_security_description("", "", 1); }},
      {"CUserInfoListView::OnMenuDel()",
       {"  qd_client_info", "  qd_policy_removereg", "  qd_sys_seclevel"},
       [&] { EXPECT_EQ(delete_security_level(&selected()), 0); }},
      {"CLeaderPeopleView::Init()", {" qd_sys_leader"}, [&] { update_leader_list(&list); }},
      {"CLeaderPeopleView::OnMenuNewPeople()", {"   qd_sys_leader"}, [] { insert_leader_inf("新", ""); }},
      {"CLeaderPeopleView::OnMenuEditPeople()", {" 0   qd_sys_leader"}, [] { update_leader_inf("", "", 1); }},
      {"CLeaderPeopleView::OnMenuDelPeople()",
       {" qd_client_info", " qd_policy_removereg", " qd_sys_leader"},
       [&] { EXPECT_EQ(delete_leader_inf(&selected()), 0); }},
      {"CSysDbClearForm::OnInitialUpdate()", {" qd_sys_cleardb"}, [&] { read_clean_up(); }},
      {"CSysDbClearForm::OnButSave()", {"   qd_sys_cleardb"}, [] { save_clean_up(); }},

      {"CRecordChatFormview::InsertDep", {" qd_sys_department"}, [&] { insert_chat_tree_dep(&tree, nullptr, 2); }},
      {"CRecordChatFormview::InsertUser", {" qd_client_info"}, [&] { insert_chat_tree_usr(&tree, nullptr, 2, 1); }},
      {"CRecordChatFormview::InsertChatMess",
       {" MSN qd_get_chat", " QQ qd_get_chat", " Sina qd_get_chat", " 阿里旺旺 qd_get_chat"},
       [&] { insert_chat_tree_msg(&tree, nullptr, 1); }},
      {"CRecordChatFormview::InitMess", {" qd_get_chat"}, [&] { init_chat_msg(&n[0], &n[1], 1, &text, ""); }},
      {"CConnectWarnListView::IsEnable(int nHDID)", {" qd_policy_isoalation"}, [] { EXPECT_EQ(is_conn_enable(1), 0); }},
      {"CConnectWarnListView::OnMenuGeli()",
       {" qd_client_connectwarn"},
       [] { EXPECT_EQ(get_connwarn_hdid_byid(1), 0); }},
      {"CConnectWarnListView::OnMenuGeli()", {"   qd_policy_isoalation"}, [] { update_conn_plc_status(1); }},
      {"CSoftWareListView::OnMenuDelete()",
       {"  qd_client_softinfo", "  1qd_client_softinfo", " 2 qd_client_softwarn"},
       [] { del_softinf_byid(1); }},
  };
  alter_schema("drop table " + server.value("select group_concat(table_name) from information_schema.tables where "
                                            "table_schema='QDsoftdb' and table_name<>'QD_RemoveRecord_AdminOp'"));
  for (const auto& c : cases) {
    c.call();
    std::vector<std::string> expected;
    for (const std::string missed : c.missed) {
      const std::size_t table = missed.find("qd_");
      expected.push_back("Console!" + (c.where + missed.substr(0, table)) + "mysql_real_query error:Table 'qdsoftdb." +
                         missed.substr(table) + "' doesn't exist");
    }
    EXPECT_EQ(take_log(), expected);
    EXPECT_TRUE(usable()) << c.where;
  }
  EXPECT_STREQ(name, "kept");
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp"),
              ElementsAre("重命名部门|d", "删除登录账户|row", "删除用户信息|", "删除密级|row", "增加责任人|新",
                          "删除责任人|row"));
}

TEST_F(BadInput, ANullWhereANumberStandsTakesTheExceptionPath) {
  const std::string columns_of_clients =
      "'' PcName,'' UserName,'' WorkGroup,'' CliRemark,'' IP,'' MAC,1 Clientstate,1 HDID,1 DepNameID,1 SecType,1 "
      "dutyID";
  const std::string columns_of_others =
      "1 ID,'' Name,'' Pass,'' LastIP,'' LastTime,'' Remark,1 Type,1 SysModule,'' DepName,0 ParentsDepID,'' SecLevel,"
      "'' SecRemark";
  const char* const accounts = "QD_sys_AccountMan";
  const char* const departments = "QD_sys_DepartMent";
  const char* const clients = "QD_client_Info";
  const struct {
    const char* table;
    std::vector<const char*> numbers;
    const char* where;
    std::function<void()> call;
  } cases[] = {
      {accounts, {"ID", "Type", "SysModule"}, "CLogonDlg::OnOK", [] { logon_as_user("", ""); }},
      {accounts, {"ID", "Type"}, "CSysAccountListView::Init()", [&] { update_system_account_list(&list); }},
      {accounts, {"Type", "SysModule"}, "CEditAccountDlg::OnInitDialog()", [&] { read_account(); }},
      {departments, {"ID"}, "CSelectDepDlg::InsertDep", [&] { InsertDep(&tree, nullptr, 0, n); }},
      {departments, {"ID"}, "CSelectDepUserDlg::InsertDep", [&] { dlg_insert_dep(&tree, nullptr, 0); }},
      {departments, {"ID"}, "CUserInfoListView::InitFilter()", [&] { fill_panel(); }},
      {clients, {"HDID"}, "CSelectDepUserDlg::InsertUser", [&] { dlg_insert_usr(&tree, nullptr, 1); }},
      {clients, {"DepNameID", "SecType", "dutyID"}, "CEditClientInfoDlg::OnInitDialog()", [&] { read_client(); }},
      {clients, {"DepNameID", "SecType", "dutyID"}, "CUserInfoListView::OnMenuEdit()", [&] { edit_client(); }},
      {clients, {"HDID"}, "CUserInfoListView::Init()", [&] { update_user_inf_list(&list); }},
      {"QD_sys_SecLevel", {"ID"}, "CEditClientInfoDlg::OnInitDialog()3", [&] { init_seclevel(&combo, 1); }},
      {"QD_sys_SecLevel", {"ID"}, "CSeccurityListView::init()", [&] { update_security_list(&list); }},
      {"QD_sys_Leader", {"ID"}, "CEditClientInfoDlg::OnInitDialog()4", [&] { init_leader(&combo, 1); }},
      {"QD_sys_Leader", {"ID"}, "CLeaderPeopleView::Init()", [&] { update_leader_list(&list); }},
  };
  alter_schema("select 1");  // tables that a failing test leaves away are made anew for the next one
  for (const auto& c : cases) {
    const std::string table = c.table;
    for (const std::string number : c.numbers) {
      std::string columns = c.table == clients ? columns_of_clients : columns_of_others;
      columns.replace(columns.find("1 " + number), 1, "NULL");
      server.run("rename table " + table + " to away; create view " + table + " as select " + columns);
      c.call();
      EXPECT_THAT(take_log(), ElementsAre(StartsWith(std::string("Console!") + c.where + "   error:")))
          << table << " " << number;
      EXPECT_TRUE(usable());
      server.run("drop view " + table + "; rename table away to " + table);
    }
  }
}

TEST_F(BadInput, ANullArgumentTakesTheExceptionPath) {
  const struct {
    const char* where;
    std::function<void()> call;
  } cases[] = {
      {"CSelectDepUserDlg::InsertUser   ", [&] { EXPECT_EQ(get_usr_ip_name(1, nullptr, &text), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()   ",
       [&] { EXPECT_EQ(get_client_inf(1, &text, &text, &text, &text, &n[0], &n[0], nullptr), 0); }},
      {"CEditClientInfoDlg::OnInitDialog()1   ", [] { init_dep_info(nullptr, 1); }},
      {"CMainFrame::OnRename()   ", [] { EXPECT_EQ(is_dep_exist(1, nullptr), 0); }},
      {"CClientTreeCtrl::GetDepUserNum    ", [&] { get_dep_usr_num(1, &n[0], nullptr); }},
      {"CClientTreeCtrl::BrushState()   ", [] { refreshtree(nullptr); }},
      {"CClientTreeCtrl::InsertDep   ", [] { clienttree_insert_dep(nullptr, nullptr, 0, 0, 0); }},
      {"CSelectDepDlg::InsertDep   ", [&] { InsertDep(&tree, nullptr, 1, nullptr); }},
      {"CEditAccountDlg::OnInitDialog()   ", [] { EXPECT_EQ(get_department_inf_of_account(nullptr, 1), 0); }},
      {"CRecordChatFormview::InsertDep   ", [] { insert_chat_tree_dep(nullptr, nullptr, 0); }},
      {"CRecordChatFormview::InsertUser   ", [] { insert_chat_tree_usr(nullptr, nullptr, 1, 1); }},
      {"CRecordChatFormview::InsertChatMess MSN  ", [] { insert_chat_tree_msg(nullptr, nullptr, 1); }},
      {"CRecordChatFormview::InitMess   ", [&] { init_chat_msg(nullptr, &n[0], 1, &text, ""); }},
      {"CRecordChatFormview::InitMess   ", [&] { init_chat_msg(&n[0], nullptr, 1, &text, ""); }},
      {"CRecordChatFormview::ShowPageMess   ", [] { show_page_msg(1, nullptr, "select 1"); }},
      {"CRecordChatFormview::OnButFind   ", [] { find_chat_msg_bysql("select 1", nullptr); }},
      {"CRecordClientWarnView::OnMenuitSeclect()   ", [&] { filter_clt_offlinercd(&list, 1, nullptr); }},
  };
  for (const auto& c : cases) {
    c.call();
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(std::string("Console!") + c.where + "error:")));
  }
}

TEST_F(BadInput, ATextThatDoesNotFitIsLoggedAndNotWritten) {
  const struct {
    const char* table;
    std::function<void(const CString&)> call;
  } cases[] = {
      {"QD_sys_DepartMent", [](const CString& bad) { EXPECT_EQ(new_dep(bad, 0), 0); }},
      {"QD_sys_DepartMent", [](const CString& bad) { update_dep_name(1, bad); }},
      {"QD_client_Info", [](const CString& bad) { EXPECT_EQ(update_client_inf(1, bad, "", 1, 1, 1), 0); }},
      {"QD_client_Info", [](const CString& bad) { update_client_inf(1, "", bad, 1, 1, 1); }},
      {"QD_sys_AccountMan", [](const CString& bad) { save_account(1, bad, "", ""); }},
      {"QD_sys_AccountMan", [](const CString& bad) { save_account(1, "", bad, ""); }},
      {"QD_sys_AccountMan", [](const CString& bad) { save_account(1, "", "", bad); }},
      {"QD_sys_SecLevel", [](const CString& bad) { insert_security_description(bad, ""); }},
      {"QD_sys_SecLevel", [](const CString& bad) { insert_security_description("", bad); }},
      {"QD_sys_SecLevel", [](const CString& bad) { update_security_description(bad, bad, 1); }},
      {"QD_sys_Leader", [](const CString& bad) { insert_leader_inf(bad, ""); }},
      {"QD_sys_Leader", [](const CString& bad) { update_leader_inf("", bad, 1); }},
      {"QD_RemoveRecord_AdminOp", [](const CString& bad) { WriteOpLog("", bad); }},
  };
  const CString bad_texts[] = {"O'Brien", "ends in \\", "lone lead byte \x81", CString(std::string(65536, 'x'))};
  for (const auto& c : cases) {
    const std::string all_rows = std::string("select * from ") + c.table;
    for (const CString& bad : bad_texts) {
      server.run("delete from QD_RemoveRecord_AdminOp");
      const auto before = server.rows(all_rows);
      c.call(bad);
      EXPECT_FALSE(take_log().empty()) << c.table << " " << bad.view().substr(0, 20);
      EXPECT_EQ(server.rows(all_rows), before) << c.table << " " << bad.view().substr(0, 20);
    }
  }
}

}  // namespace
}  // namespace consoledb
