#include <gmock/gmock.h>

#include "platform/host_address.h"
#include "platform/local_time.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Logon : public test::SessionTest {
 protected:
  Logon() {
    platform::replace_local_clock([] { return platform::LocalTime{2026, 1, 2, 9, 5, 7, 6}; });
    server.run(
        "insert into QD_sys_AccountMan(ID,Name,Pass,Type,SysModule) values(3,'管理员','Pass',5,1023),"
        "(4,'twice','same',2,1),(5,'twice','same',4,7)");
    write_file("QDSet.ini", "[AppInterface]\r\n1=1\r\n2=2\r\n10=512\r\n");
  }
  /// Who is logged on, in what role, with which modules.
  static std::vector<int> account() {
    const DatabaseSession& db = *get_global_initdb();
    return {db.accountId, db.accountType, db.moduleRights};
  }
};

TEST_F(Logon, FillsTheSessionAndItIsRecordedAsActionsAre) {
  EXPECT_EQ(WriteOpLog("删除", "before logon 100%s"), 1);
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 1);
  EXPECT_THAT(account(), ElementsAre(3, 5, 515));
  EXPECT_EQ(get_global_initdb()->logonTime, 90507);
  EXPECT_EQ(get_last_system_logon_account(), "管理员");
  EXPECT_EQ(server.value("select LastTime from QD_sys_AccountMan where ID=3"), "2026-01-02 09:05:07");
  if (const auto address = platform::own_address()) {
    EXPECT_THAT(server.rows("select AccountID,IP,nTime from QD_RemoveRecord_AccountLog"),
                ElementsAre("3|" + *address + "|2026-01-02 09:05:07"));
  }
  EXPECT_EQ(WriteOpLog("删除登录账户", "对象"), 1);
  EXPECT_THAT(server.rows("select AccountID,OpType,OpObject,nTime from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("0|删除|before logon 100%s|2026-1-2 9:5:7", "3|删除登录账户|对象|2026-1-2 9:5:7"));
  EXPECT_EQ(logon_as_user("twice", "same"), 1);
  EXPECT_THAT(account(), ElementsAre(5, 4, 3));
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Logon, EveryByteOfNameAndPasswordCounts) {
  server.run("insert into QD_sys_AccountMan(ID,Name,Pass) values(7,'n','pw  '),(8,'n ','pw'),(9,'慭','密码')");
  const struct {
    const char* name;
    const char* password;
    int account;
  } cases[] = {{"n", "pw  ", 7}, {"n", "pw", 0}, {"n", "pw ", 0},   {"n", "PW  ", 0},  {"N", "pw  ", 0},
               {"n ", "pw", 8},  {"n", "", 0},   {"慭", "密码", 9}, {"慭 ", "密码", 0}};
  for (const auto& [name, password, account] : cases) {
    get_global_initdb()->accountId = 0;
    EXPECT_EQ(logon_as_user(name, password), account == 0 ? 0 : 1) << name << "|" << password;
    EXPECT_EQ(get_global_initdb()->accountId, account);
  }
}

TEST_F(Logon, AFailureChangesNothingAndIsSilent) {
  ASSERT_EQ(logon_as_user("twice", "same"), 1);
  server.run("delete from QD_RemoveRecord_AccountLog");
  for (const char* password : {"pass", "", "x' or '1'='1", "Pass\\"}) EXPECT_EQ(logon_as_user("管理员", password), 0);
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("alter table QD_sys_AccountMan modify SysModule int null; update QD_sys_AccountMan set SysModule=null");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CLogonDlg::OnOK   error:")));
  server.run("drop table QD_sys_AccountMan");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 0);
  EXPECT_THAT(account(), ElementsAre(5, 4, 3));
  EXPECT_EQ(get_last_system_logon_account(), "twice");
  EXPECT_THAT(server.rows("select * from QD_RemoveRecord_AccountLog"), IsEmpty());
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Logon, RecordsThatFailAreLoggedAndFailNothing) {
  alter_schema(
      "alter table QD_sys_AccountMan drop LastTime;"
      "drop table QD_RemoveRecord_AccountLog; drop table QD_RemoveRecord_AdminOp");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 1);
  if (!platform::own_address()) GTEST_SKIP() << "this machine's name does not resolve";
  EXPECT_EQ(WriteOpLog("t", "%s and 5%%"), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(testing::ContainsRegex("^Console!connect_batabase_server  mysql_real_query:.*,GetLastError:"),
                          StartsWith("Console!CLogonDlg::OnOK  账户登录日志 mysql_real_query error:Table"),
                          StartsWith("Console!WriteOpLog   mysql_real_query error:Table"),
                          "insert into QD_RemoveRecord_AdminOp(AccountID,OpType,OpObject,nTime) "
                          "values(3,'t',' and 5%','2026-1-2 9:5:7')"));
}

}  // namespace
}  // namespace consoledb
