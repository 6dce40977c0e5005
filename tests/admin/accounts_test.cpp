#include <array>
#include <numeric>

#include "consoledb/admin.h"
#include "tests/support/export_test.h"
#include "tests/support/fake_desktop.h"

namespace consoledb::test {
namespace {

class Accounts : public ExportTest {
 protected:
  Accounts() { get_global_initdb()->desktop = &desktop; }

  int load(int id) {
    auto& m = modules;
    return get_system_account_inf(id, &name, &password, &admin, &is_operator, &auditor, &m[0], &m[1], &m[2], &m[3],
                                  &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &remark, &names, departments.data());
  }
  int save(int id, const char* with_name, int with_modules = 0) {
    const auto m = [&](int bit) { return with_modules & 1 << bit; };
    return save_system_account_inf(id, with_name, "pw", 0, 7, 1, m(0), m(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8),
                                   m(9), "备注", "unused", departments.data());
  }
  std::vector<std::string> powers() {
    return server.rows("select AccountID,DepID from QD_sys_AccountMan_Power order by ID");
  }

  FakeDesktop desktop;
  ui::MemoryList list{{"名称", "角色", "地址", "时间", "备注"}};
  CString name, password, remark, names;
  int admin = 9, is_operator = 9, auditor = 9;
  std::array<int, 10> modules{};
  std::array<int, 100> departments{};
};

TEST_F(Accounts, AreListedInOrderAndDeletedWithTheirRecords) {
  server.run(
      "insert into QD_sys_AccountMan(ID,Name,Type,LastIP,LastTime,Remark) "
      "values(1,'甲',5,'ip','t','r'),(2,'乙',2,'','',''),(3,'丙',0,'','','');"
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(1,1),(2,2);"
      "insert into QD_RemoveRecord_AccountLog(AccountID) values(1),(2);"
      "insert into QD_RemoveRecord_AdminOp(AccountID) values(0),(1),(2)");
  list.InsertItem(0, "前");
  EXPECT_EQ(update_system_account_list(&list), 3);
  EXPECT_THAT(rows(list), ElementsAre("甲|管理员 审计员|ip|t|r#1", "乙|操作员 |||#2", "丙||||#3", "前||||#0"));

  EXPECT_EQ(delete_system_account(&list), -1);  // nothing is selected
  list.SelectItem(1, true);
  EXPECT_EQ(delete_system_account(&list), 1);
  EXPECT_EQ(delete_system_account_list(&list, 0), 1);
  EXPECT_THAT(rows(list), ElementsAre("丙||||#3", "前||||#0"));
  EXPECT_THAT(server.rows("select ID from QD_sys_AccountMan"), ElementsAre("3"));
  EXPECT_THAT(powers(), IsEmpty());
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AccountLog"), "0");
  EXPECT_THAT(server.rows("select AccountID,OpType,OpObject from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("0||", "0|删除登录账户|乙", "0|删除登录账户|甲"));
}

TEST_F(Accounts, EditorReadsWithoutClearingAndWithinItsArray) {
  server.run(
      "insert into QD_sys_AccountMan(ID,Name,Pass,Type,SysModule,Remark) values(1,'甲','p',3,1537,'r');"
      "insert into QD_sys_DepartMent(ID,DepName) select seq,concat('d',seq) from seq_1_to_103;"
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) select 1,ID from QD_sys_DepartMent order by ID");
  modules[1] = 9;
  EXPECT_EQ(load(1), 1);
  EXPECT_THAT((std::vector{admin, is_operator, auditor}), ElementsAre(1, 2, 9));
  EXPECT_THAT(modules, ElementsAre(1, 9, 0, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_THAT((std::vector{name, password, remark}), ElementsAre("甲", "p", "r"));
  EXPECT_EQ(departments[99], 100);
  EXPECT_THAT(std::string(names.view()), testing::AllOf(StartsWith("d1\r\nd2\r\n"), testing::EndsWith("d103\r\n")));

  std::array<int, 202> block{};
  EXPECT_EQ(get_department_inf_of_account(block.data(), 1), 1);
  EXPECT_THAT((std::vector{block[99], block[100], block[199], block[200]}), ElementsAre(0, 1, 100, 0));

  name = "stays";
  EXPECT_EQ(load(2), 1);
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("alter table QD_sys_AccountMan modify SysModule int null; update QD_sys_AccountMan set SysModule=null");
  EXPECT_EQ(load(1), 0);
  EXPECT_EQ(name, "stays");
  EXPECT_THAT(take_log(), ElementsAre(logged("CEditAccountDlg::OnInitDialog()   error:")));
}

TEST_F(Accounts, SavingInsertsThenUpdatesAndReplacesPowers) {
  departments = {5, 6, 7, 0, 8};
  EXPECT_EQ(save(0, "甲", 1025), 1);
  const int id = std::stoi(server.value("select ID from QD_sys_AccountMan"));
  get_global_initdb()->accountId = id;
  server.run("update QD_sys_AccountMan set LastIP='10.0.0.1',LastTime='2026-1-1 1:1:1'");
  EXPECT_EQ(powers().size(), 3U);

  std::iota(departments.begin(), departments.end(), 1);
  EXPECT_EQ(save(id, "乙", 521), 1);
  EXPECT_EQ(server.value("select Name,Pass,Type,SysModule,Remark,LastIP,LastTime from QD_sys_AccountMan"),
            "乙|pw|6|521|备注|127.0.0.1|2010-5-1 8:8:8");
  EXPECT_EQ(powers().size(), 100U);
  EXPECT_EQ(get_module_string(), "系统配置;安全审计;文件加密;");
  EXPECT_THAT(take_log(), IsEmpty());

  // Its name and password are another's that has not logged on since: it is taken for that one.
  departments = {9};
  EXPECT_EQ(save(0, "乙"), 1);
  EXPECT_THAT(powers(), ElementsAre(std::to_string(id) + "|9"));
  // One with a blank at the name's end is another.
  departments = {8};
  EXPECT_EQ(save(0, "乙 "), 1);
  const std::string other = server.value("select ID from QD_sys_AccountMan where Name='乙 '");
  // An ID that does not exist makes an account, but its powers stay with that ID.
  EXPECT_EQ(save(77, "丙"), 1);
  EXPECT_EQ(server.value("select count(*) from QD_sys_AccountMan where ID=77 or Name='丙'"), "1");
  EXPECT_THAT(powers(), ElementsAre(std::to_string(id) + "|9", other + "|8", "77|8"));
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("alter table QD_sys_AccountMan modify SysModule int null; update QD_sys_AccountMan set SysModule=null");
  EXPECT_EQ(save(77, "丁", 1), 1);
  EXPECT_EQ(get_global_initdb()->moduleRights, 521);
  EXPECT_THAT(take_log(), ElementsAre(logged("CEditAccountDlg::OnOK()4   error:")));
}

TEST_F(Accounts, ANewOneThatIsRefusedIsTold) {
  const std::string where = "CEditAccountDlg::OnOK()";
  const auto not_written = logged(where + " mysql_real_query error:");
  const auto not_found = logged(where + "1 mysql_real_query error:");
  EXPECT_EQ(save(0, "back\\"), 0);
  EXPECT_THAT(desktop.shown, ElementsAre("提示！|保存失败！|0"));
  EXPECT_THAT(take_log(), ElementsAre(not_written, not_found));
  desktop.throws = true;
  EXPECT_EQ(save(0, "back\\"), 0);
  EXPECT_THAT(take_log(), ElementsAre(not_written, not_found, logged(where + "   error:")));
  EXPECT_EQ(save(0, "慭"), 1);  // its second byte is a backslash
  EXPECT_EQ(server.value("select Name from QD_sys_AccountMan"), "慭");
}

TEST_F(Accounts, DepartmentPickerChecksTheChosen) {
  add_department(1, "总部", 2);
  add_department(2, "研发部", 1);  // a ring
  add_department(3, "市场部", 2);
  departments[99] = 3;
  ui::MemoryTree tree;
  InsertDep(&tree, nullptr, 1, departments.data());
  EXPECT_THAT(lines(tree), ElementsAre("研发部#0:2", ".市场部#0:3"));
  EXPECT_FALSE(tree.GetCheck(tree.GetRootItem()));
  EXPECT_TRUE(tree.GetCheck(tree.GetChildItem(tree.GetRootItem())));
}

}  // namespace
}  // namespace consoledb::test
