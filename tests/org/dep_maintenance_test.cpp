#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using DepMaintenance = test::SessionTest;

TEST_F(DepMaintenance, CreatesRenamesAndDeletes) {
  EXPECT_EQ(new_dep("研发部", 7), 1);
  EXPECT_EQ(server.value("select DepName,ParentsDepID from QD_sys_DepartMent"), "研发部|7");
  const int id = std::stoi(server.value("select ID from QD_sys_DepartMent"));
  update_dep_name(id, "慭");
  update_dep_name(-1, "nobody");  // is recorded all the same
  char name[16] = "";
  EXPECT_EQ(is_dep_exist(id, name), 1);
  EXPECT_STREQ(name, "慭");
  EXPECT_EQ(is_dep_exist(-1, name), 1);
  EXPECT_STREQ(name, "慭");
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("重命名部门|慭", "重命名部门|nobody"));
  CString sql;
  sql.Format("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(1,%d),(1,%d)", id, id + 1);
  server.run(sql.GetString());
  delete_dep(id);
  EXPECT_EQ(server.value("select count(*) from QD_sys_DepartMent"), "0");
  EXPECT_EQ(server.value("select count(*) from QD_sys_AccountMan_Power"), "1");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(DepMaintenance, FailuresAreLogged) {
  EXPECT_EQ(new_dep("O'Brien", 0), 0);
  char name[16] = "kept";
  alter_schema("drop table QD_sys_DepartMent, QD_sys_AccountMan_Power");
  update_dep_name(1, "x");
  delete_dep(1);
  EXPECT_EQ(is_dep_exist(1, name), 0);
  EXPECT_STREQ(name, "kept");
  EXPECT_EQ(is_dep_exist(1, nullptr), 0);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!CMainFrame::OnNewdepartment()   mysql_real_query error:"),
                          StartsWith("Console!CMainFrame::OnRename()0   mysql_real_query error:Table"),
                          StartsWith("Console!CMainFrame::OnDeldepartment()   mysql_real_query error:Table"),
                          StartsWith("Console!CMainFrame::OnDeldepartment()   mysql_real_query error:Table"),
                          StartsWith("Console!CMainFrame::OnRename()   mysql_real_query error:Table"),
                          StartsWith("Console!CMainFrame::OnRename()   error:")));
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AdminOp"), "1");
}

}  // namespace
}  // namespace consoledb
