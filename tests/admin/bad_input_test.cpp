/// @file
/// What every export over accounts and the organisation does when its tables are gone, hold nulls, or when it is given
/// texts that do not fit.

#include <gmock/gmock.h>

#include <functional>

#include "consoledb/admin.h"
#include "consoledb/org.h"
#include "tests/support/world.h"
#include "ui/memory/combo.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr int nothing = -99;  // what an export that returns nothing gives here

class BadInput : public test::SessionTest {
 protected:
  BadInput() {
    server.run(
        "insert into QD_sys_DepartMent(ID,DepName) values(1,'d'); insert into qd_sys_ClearDb() values();"
        "insert into QD_sys_AccountMan(ID,Name) values(1,'a')");
    get_global_initdb()->accountId = 1;
  }

  /// A list with one selected row.
  ui::MemoryList& selected() {
    list.DeleteAllItems();
    list.SetItemData(list.InsertItem(0, "row"), 1);
    list.SelectItem(0, true);
    return list;
  }
  int read_account() {
    return get_system_account_inf(1, &text, &text, &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0], &n[0],
                                  &n[0], &n[0], &n[0], &text, &text, n);
  }
  static int save_account(int id, const CString& name, const CString& password, const CString& remark) {
    int none[100] = {};
    return save_system_account_inf(id, name, password, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, remark, "", none);
  }
  void read_clean_up() {
    get__qd_sys_ClearDb(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10], &n[11], &n[12],
                        &n[13], &n[14], &n[15], &n[16], &n[17], &n[18], &n[19], &n[20], &n[21]);
  }
  int read_client() { return get_client_inf(1, &text, &text, &text, &text, &n[0], &n[0], &n[0]); }
  int edit_client() { return update_user_inf_edit(1, &text, &text, &text, &text, &combo, &combo, &combo); }
  void restrict_account() { get_global_initdb()->accountType = 6; }

  ui::MemoryTree tree;
  ui::MemoryList list{{"", "", "", "", "", "", "", ""}};
  ui::MemoryCombo combo;
  CString text;
  int n[202] = {};
  char name[600] = {};
};

/// Lets a function that returns nothing stand beside those that return a number.
#define NOTHING(call) \
  [&] {               \
    call;             \
    return nothing;   \
  }

TEST_F(BadInput, AMissingTableIsLoggedAndTheNextCallWorks) {
  const struct {
    const char* table;
    int result;
    std::vector<std::string> stems;
    std::function<int()> call;
  } cases[] = {
      {"QD_sys_AccountMan", 0, {}, [] { return logon_as_user("a", ""); }},
      {"QD_sys_DepartMent", 0, {"CMainFrame::OnNewdepartment()   "}, [] { return new_dep("d", 0); }},
      {"QD_sys_DepartMent", nothing, {"CMainFrame::OnRename()0   "}, NOTHING(update_dep_name(1, "d"))},
      {"QD_sys_DepartMent", nothing, {"CMainFrame::OnDeldepartment()   "}, NOTHING(delete_dep(2))},
      {"QD_sys_AccountMan_Power", nothing, {"CMainFrame::OnDeldepartment()   "}, NOTHING(delete_dep(2))},
      {"QD_sys_DepartMent", 0, {"CMainFrame::OnRename()   "}, [&] { return is_dep_exist(1, name); }},
      {"QD_client_Info", 0, {"CEditClientInfoDlg::OnInitDialog()   "}, [&] { return read_client(); }},
      {"QD_client_Info", 0, {"CEditClientInfoDlg::OnOK()   "}, [] { return update_client_inf(1, "", "", 1, 1, 1); }},
      {"QD_sys_DepartMent", nothing, {"CEditClientInfoDlg::OnInitDialog()1  "}, NOTHING(init_dep_info(&combo, 1))},
      {"QD_sys_SecLevel", nothing, {"CEditClientInfoDlg::OnInitDialog()3  "}, NOTHING(init_seclevel(&combo, 1))},
      {"QD_sys_Leader", nothing, {"CEditClientInfoDlg::OnInitDialog()4  "}, NOTHING(init_leader(&combo, 1))},
      {"QD_sys_DepartMent", nothing, {"CSelectDepUserDlg::InsertDep  "}, NOTHING(dlg_insert_dep(&tree, nullptr, 0))},
      {"QD_client_Info", nothing, {"CSelectDepUserDlg::InsertUser  "}, NOTHING(dlg_insert_usr(&tree, nullptr, 1))},
      {"QD_sys_AccountMan", 0, {"CSysAccountListView::Init() "}, [&] { return update_system_account_list(&list); }},
      {"QD_RemoveRecord_AccountLog",
       1,
       {"CSysAccountListView::OnMenuAccountDel() "},
       [&] { return delete_system_account_list(&selected(), 0); }},
      {"QD_sys_AccountMan",
       1,
       {"CSysAccountListView::OnMenuAccountDel()2 "},
       [&] { return delete_system_account(&selected()); }},
      {"QD_sys_AccountMan_Power",
       1,
       {"CSysAccountListView::OnMenuAccountDel()3 "},
       [&] { return delete_system_account(&selected()); }},
      {"QD_sys_AccountMan", 1, {"CEditAccountDlg::OnInitDialog() "}, [&] { return read_account(); }},
      {"QD_sys_AccountMan_Power", 1, {"CEditAccountDlg::OnInitDialog()1 "}, [&] { return read_account(); }},
      {"QD_sys_AccountMan_Power",
       1,
       {"CEditAccountDlg::OnInitDialog()1 "},
       [&] { return get_department_inf_of_account(n, 1); }},
      {"QD_sys_AccountMan",
       1,
       {"CEditAccountDlg::OnOK() ", "CEditAccountDlg::OnOK() ", "CEditAccountDlg::OnOK()4 "},
       [] { return save_account(1, "a", "", ""); }},
      {"QD_sys_AccountMan_Power", 1, {"CEditAccountDlg::OnOK() "}, [] { return save_account(1, "a", "", ""); }},
      {"QD_sys_DepartMent", nothing, {"CSelectDepDlg::InsertDep "}, NOTHING(InsertDep(&tree, nullptr, 0, n))},
      {"QD_sys_Leader", nothing, {"CUserInfoListView::Init()  "}, NOTHING(update_user_inf_list(&list))},
      {"QD_sys_SecLevel",
       nothing,
       {"CUserInfoListView::Init()  "},
       NOTHING(update_user_inf_list_use_filter(&list, ""))},
      {"QD_sys_AccountMan_Power",
       nothing,
       {"CUserInfoListView::InitFilter()  "},
       NOTHING(restrict_account(); update_filter_user_panel(&combo, &combo, &combo))},
      {"QD_sys_SecLevel",
       nothing,
       {"CUserInfoListView::InitFilter()  "},
       NOTHING(update_filter_user_panel(&combo, &combo, &combo))},
      {"QD_client_Info", 0, {"CUserInfoListView::OnMenuEdit()  "}, [&] { return edit_client(); }},
      {"QD_sys_Leader", 1, {"CUserInfoListView::OnMenuEdit()  "}, [&] { return edit_client(); }},
      {"QD_client_Info",
       nothing,
       {"CUserInfoListView::OnMenuEdit()   "},
       NOTHING(update_user_inf_ok("", "", 1, 1, 1, 1))},
      {"QD_RemoveRecord_DevLog", nothing, {"CUserInfoListView::OnMenuDel()3  "}, NOTHING(delete_user_inf(&selected()))},
      {"QD_client_Info", nothing, {"CUserInfoListView::OnMenuDel()7  "}, NOTHING(delete_user_inf(&selected()))},
      {"QD_Policy_RemoveDev", nothing, {"CUserInfoListView::OnMenuDel()  "}, NOTHING(delete_user_inf(&selected()))},
      {"QD_Policy_RemoveAntiVirus",
       nothing,
       {"CUserInfoListView::OnMenuDel()1  "},
       NOTHING(delete_user_inf(&selected()))},
      {"QD_RemoveRecord_FileOp", nothing, {"CUserInfoListView::OnMenuDel()4  "}, NOTHING(delete_user_inf(&selected()))},
      {"QD_RemoveWarn_DevUse", nothing, {"CUserInfoListView::OnMenuDel()5  "}, NOTHING(delete_user_inf(&selected()))},
      {"QD_RemoveWarn_ClientLeave",
       nothing,
       {"CUserInfoListView::OnMenuDel()6  "},
       NOTHING(delete_user_inf(&selected()))},
      {"QD_client_Info", nothing, {"CUserInfoListView::Init()  "}, NOTHING(update_user_inf_list(&list))},
      {"QD_sys_DepartMent", nothing, {"CUserInfoListView::Init()  "}, NOTHING(update_user_inf_list(&list))},
      {"QD_sys_AccountMan_Power",
       nothing,
       {"CUserInfoListView::Init()  "},
       NOTHING(restrict_account(); update_user_inf_list(&list))},
      {"QD_sys_DepartMent", 1, {"CEditAccountDlg::OnInitDialog()1 "}, [&] { return read_account(); }},
      {"QD_sys_DepartMent", 1, {"CUserInfoListView::OnMenuEdit()  "}, [&] { return edit_client(); }},
      {"QD_sys_Leader",
       nothing,
       {"CUserInfoListView::InitFilter()  "},
       NOTHING(update_filter_user_panel(&combo, &combo, &combo))},
      {"QD_Policy_RemoveReg",
       0,
       {"CUserInfoListView::OnMenuDel()  "},
       [&] { return delete_security_level(&selected()); }},
      {"QD_client_Info", 0, {"CLeaderPeopleView::OnMenuDelPeople() "}, [&] { return delete_leader_inf(&selected()); }},
      {"qd_sys_ClearDb", nothing, {"CSysDbClearForm::OnInitialUpdate() "}, NOTHING(read_clean_up())},
  };
  alter_schema("select 1");  // tables that a failing test leaves away are made anew for the next one
  for (const auto& missing : cases) {
    const std::string table = missing.table;
    server.run("rename table " + table + " to away");
    EXPECT_EQ(missing.call(), missing.result) << table;
    const std::vector<std::string> log = take_log();
    ASSERT_EQ(log.size(), missing.stems.size()) << table << ": " << testing::PrintToString(log);
    for (std::size_t i = 0; i < log.size(); ++i) {
      EXPECT_THAT(log[i], StartsWith("Console!" + missing.stems[i] + "mysql_real_query error:Table"));
    }
    server.run("rename table away to " + table);
    missing.call();
    EXPECT_THAT(take_log(), IsEmpty()) << table;
    EXPECT_TRUE(usable());
    get_global_initdb()->accountType = 1;
  }
}

TEST_F(BadInput, ANullWhereANumberStandsTakesTheExceptionPath) {
  const std::string clients =
      "'' PcName,'' UserName,'' WorkGroup,'' CliRemark,'' IP,'' MAC,1 Clientstate,1 HDID,1 DepNameID,1 SecType,1 "
      "dutyID";
  const std::string accounts = "'' Name,'' Pass,'' LastIP,'' LastTime,'' Remark,1 ID,1 Type,1 SysModule";
  const std::string departments = "1 ID,'' DepName,0 ParentsDepID";
  const struct {
    const char* table;
    std::string columns;
    std::vector<const char*> numbers;
    const char* line;
    std::function<void()> call;
  } cases[] = {
      {"QD_sys_AccountMan", accounts, {"ID", "Type", "SysModule"}, "CLogonDlg::OnOK", [] { logon_as_user("", ""); }},
      {"QD_sys_AccountMan",
       accounts,
       {"ID", "Type"},
       "CSysAccountListView::Init()",
       [&] { update_system_account_list(&list); }},
      {"QD_sys_AccountMan",
       accounts,
       {"Type", "SysModule"},
       "CEditAccountDlg::OnInitDialog()",
       [&] { read_account(); }},
      {"QD_sys_DepartMent", departments, {"ID"}, "CSelectDepDlg::InsertDep", [&] { InsertDep(&tree, nullptr, 0, n); }},
      {"QD_sys_DepartMent",
       departments,
       {"ID"},
       "CSelectDepUserDlg::InsertDep",
       [&] { dlg_insert_dep(&tree, nullptr, 0); }},
      {"QD_client_Info",
       clients,
       {"HDID"},
       "CSelectDepUserDlg::InsertUser",
       [&] { dlg_insert_usr(&tree, nullptr, 1); }},
      {"QD_client_Info",
       clients,
       {"DepNameID", "SecType", "dutyID"},
       "CEditClientInfoDlg::OnInitDialog()",
       [&] { read_client(); }},
      {"QD_client_Info",
       clients,
       {"DepNameID", "SecType", "dutyID"},
       "CUserInfoListView::OnMenuEdit()",
       [&] { edit_client(); }},
      {"QD_client_Info", clients, {"HDID"}, "CUserInfoListView::Init()", [&] { update_user_inf_list(&list); }},
      {"QD_sys_DepartMent",
       departments,
       {"ID"},
       "CUserInfoListView::InitFilter()",
       [&] { update_filter_user_panel(&combo, &combo, &combo); }},
      {"QD_sys_SecLevel",
       "1 ID,'' SecLevel,'' SecRemark",
       {"ID"},
       "CEditClientInfoDlg::OnInitDialog()3",
       [&] { init_seclevel(&combo, 1); }},
      {"QD_sys_Leader",
       "1 ID,'' Name,'' Remark",
       {"ID"},
       "CEditClientInfoDlg::OnInitDialog()4",
       [&] { init_leader(&combo, 1); }},
      {"QD_sys_SecLevel",
       "1 ID,'' SecLevel,'' SecRemark",
       {"ID"},
       "CSeccurityListView::init()",
       [&] { update_security_list(&list); }},
      {"QD_sys_Leader",
       "1 ID,'' Name,'' Remark",
       {"ID"},
       "CLeaderPeopleView::Init()",
       [&] { update_leader_list(&list); }},
  };
  server.run("insert into QD_sys_SecLevel(ID) values(1); insert into QD_sys_Leader(ID) values(1)");
  alter_schema("select 1");
  for (const auto& with_null : cases) {
    const std::string table = with_null.table;
    for (const std::string number : with_null.numbers) {
      std::string columns = with_null.columns;
      columns.replace(columns.find("1 " + number), 1, "NULL");
      server.run("rename table " + table + " to away; create view " + table + " as select " + columns);
      with_null.call();
      EXPECT_THAT(take_log(), testing::ElementsAre(StartsWith(std::string("Console!") + with_null.line + "   error:")))
          << table << " " << number;
      EXPECT_TRUE(usable());
      server.run("drop view " + table + "; rename table away to " + table);
    }
  }
}

TEST_F(BadInput, ATextThatDoesNotFitIsLoggedAndNotWritten) {
  const struct {
    const char* table;
    std::function<void(const CString&)> call;
  } cases[] = {
      {"QD_sys_DepartMent", [](const CString& bad) { new_dep(bad, 0); }},
      {"QD_sys_DepartMent", [](const CString& bad) { update_dep_name(1, bad); }},
      {"QD_client_Info", [](const CString& bad) { update_client_inf(1, bad, "", 1, 1, 1); }},
      {"QD_client_Info", [](const CString& bad) { update_client_inf(1, "", bad, 1, 1, 1); }},
      {"QD_client_Info", [](const CString& bad) { update_user_inf_ok(bad, "", 1, 1, 1, 1); }},
      {"QD_client_Info", [](const CString& bad) { update_user_inf_ok("", bad, 1, 1, 1, 1); }},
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
  add_client({.hdid = 1, .department = 1});
  server.run("insert into QD_sys_SecLevel(ID) values(1); insert into QD_sys_Leader(ID) values(1)");
  const CString bad_texts[] = {"O'Brien", "ends in \\", "lone lead byte \x81", CString(std::string(65536, 'x'))};
  for (const auto& given : cases) {
    const std::string all_rows = std::string("select * from ") + given.table;
    for (const CString& bad : bad_texts) {
      server.run("delete from QD_RemoveRecord_AdminOp");
      const auto before = server.rows(all_rows);
      given.call(bad);
      EXPECT_THAT(take_log(), testing::Not(IsEmpty())) << given.table << " " << bad.view().substr(0, 20);
      EXPECT_EQ(server.rows(all_rows), before) << given.table << " " << bad.view().substr(0, 20);
    }
  }
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb
