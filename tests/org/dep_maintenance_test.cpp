#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DepMaintenance = test::SessionTest;

TEST_F(DepMaintenance, CreatesRenamesAndDeletes) {
  EXPECT_EQ(new_dep("研发部", 7), 1);
  EXPECT_EQ(server.value("select DepName,ParentsDepID from QD_sys_DepartMent"), "研发部|7");
  const std::string id = server.value("select ID from QD_sys_DepartMent");
  update_dep_name(std::stoi(id), "慭");
  update_dep_name(-1, "nobody");  // is recorded all the same
  char name[] = "zzz";
  EXPECT_EQ(is_dep_exist(-1, name), 1);
  EXPECT_STREQ(name, "zzz");
  EXPECT_EQ(is_dep_exist(std::stoi(id), name), 1);
  EXPECT_STREQ(name, "慭z");  // without a terminator
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("重命名部门|慭", "重命名部门|nobody"));
  server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(1," + id + "),(1,77)");
  delete_dep(std::stoi(id));
  EXPECT_THAT(server.rows("select ID from QD_sys_DepartMent"), IsEmpty());
  EXPECT_THAT(server.rows("select DepID from QD_sys_AccountMan_Power"), ElementsAre("77"));
  EXPECT_THAT(take_log(), IsEmpty());
}

}  // namespace
}  // namespace consoledb
