#include <gmock/gmock.h>

#include "platform/host_address.h"
#include "platform/local_time.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

platform::LocalTime morning() { return {2026, 1, 2, 9, 5, 7, 6}; }

class Logon : public test::SessionTest {
 protected:
  Logon() {
    platform::replace_local_clock(morning);
    server.run(
        "insert into QD_sys_AccountMan(ID,Name,Pass,Type,SysModule) values(3,'管理员','Pass',5,1023),"
        "(4,'twice','same',2,1),(5,'twice','same',4,7)");
    write_file("QDSet.ini", "[AppInterface]\r\n1=1\r\n2=2\r\n10=512\r\n");
  }
  const DatabaseSession& db = *get_global_initdb();
};

TEST_F(Logon, FillsTheSessionAndRecordsIt) {
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 1);
  EXPECT_EQ(db.accountId, 3);
  EXPECT_EQ(db.accountType, 5);
  EXPECT_EQ(db.moduleRights, 515);
  EXPECT_EQ(db.logonTime, 90507);
  EXPECT_EQ(get_last_system_logon_account(), "管理员");
  EXPECT_EQ(server.value("select LastTime from QD_sys_AccountMan where ID=3"), "2026-01-02 09:05:07");
  if (const auto address = platform::own_address()) {
    EXPECT_THAT(server.rows("select AccountID,IP,nTime from QD_RemoveRecord_AccountLog"),
                ElementsAre("3|" + *address + "|2026-01-02 09:05:07"));
  }
  EXPECT_THAT(take_log(), IsEmpty());

  EXPECT_EQ(logon_as_user("twice", "same"), 1);
  EXPECT_EQ(db.accountId, 5);
  EXPECT_EQ(db.moduleRights, 3);
}

TEST_F(Logon, AFailureChangesNothingAndIsSilent) {
  ASSERT_EQ(logon_as_user("twice", "same"), 1);
  server.run("delete from QD_RemoveRecord_AccountLog");
  for (const char* password : {"pass", "", "x' or '1'='1", "Pass\\"}) EXPECT_EQ(logon_as_user("管理员", password), 0);
  alter_schema("alter table QD_sys_AccountMan modify SysModule int null; update QD_sys_AccountMan set SysModule=null");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CLogonDlg::OnOK   error:")));
  alter_schema("drop table QD_sys_AccountMan");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 0);
  EXPECT_EQ(db.accountId, 5);
  EXPECT_EQ(get_last_system_logon_account(), "twice");
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AccountLog"), "0");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Logon, AFailedRecordDoesNotFailIt) {
  if (!platform::own_address()) GTEST_SKIP() << "this machine's name does not resolve";
  alter_schema("alter table QD_sys_AccountMan drop LastTime; drop table QD_RemoveRecord_AccountLog");
  EXPECT_EQ(logon_as_user("管理员", "Pass"), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(testing::AllOf(StartsWith("Console!connect_batabase_server  mysql_real_query:"),
                                         testing::HasSubstr(",GetLastError:")),
                          StartsWith("Console!CLogonDlg::OnOK  账户登录日志 mysql_real_query error:Table")));
}

TEST_F(Logon, ActionsAreRecorded) {
  EXPECT_EQ(WriteOpLog("删除", "before logon 100%s"), 1);
  ASSERT_EQ(logon_as_user("管理员", "Pass"), 1);
  EXPECT_EQ(WriteOpLog("删除登录账户", "对象"), 1);
  EXPECT_THAT(server.rows("select AccountID,OpType,OpObject,nTime from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("0|删除|before logon 100%s|2026-1-2 9:5:7", "3|删除登录账户|对象|2026-1-2 9:5:7"));
  EXPECT_THAT(take_log(), IsEmpty());

  alter_schema("drop table QD_RemoveRecord_AdminOp");
  EXPECT_EQ(WriteOpLog("t", "%s and 5%%"), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!WriteOpLog   mysql_real_query error:Table"),
                          "insert into QD_RemoveRecord_AdminOp(AccountID,OpType,OpObject,nTime) values(3,'t',' and "
                          "5%','2026-1-2 9:5:7')"));
}

}  // namespace
}  // namespace consoledb
