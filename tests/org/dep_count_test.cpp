#include "org/dep_count.h"

#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DepCount : public test::SessionTest {
 protected:
  static std::string count(int department) {
    int online = 100;
    int total = 1000;
    get_dep_usr_num(department, &online, &total);
    return std::to_string(online - 100) + "/" + std::to_string(total - 1000);
  }
};

TEST_F(DepCount, AddsWhatIsBelowToTheCallersNumbers) {
  add_department(1, "", 0);
  add_department(2, "", 1);
  for (int hdid = 1; hdid <= 3; ++hdid) add_client({.hdid = hdid, .department = 1, .state = hdid - 2});
  add_client({.hdid = 4, .department = 2, .state = 1});
  add_client({.hdid = 5, .department = 2, .state = 9});
  EXPECT_EQ(count(1), "3/5");
  EXPECT_EQ(count(2), "2/2");
  EXPECT_EQ(count(3), "0/0");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(DepCount, WhatACallShowsEqualsWhatEachDepartmentCounts) {
  // 1 and what hangs below it, a ring of 10, 11 and 12 with branches, and one that is its own parent.
  const int parents[][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {10, 12}, {11, 10}, {12, 11}, {13, 11}, {14, 13}, {20, 20}};
  for (const auto& [id, parent] : parents) {
    add_department(id, "", parent);
    add_client({.hdid = id, .department = id, .state = id % 2});
  }
  const char* expected[] = {"2/4", "0/1", "1/2", "0/1", "2/5", "2/5", "2/5", "1/2", "0/1", "0/1"};
  for (const bool backwards : {false, true}) {
    org::DepartmentCounter counter;
    for (std::size_t i = 0; i < std::size(parents); ++i) {
      const std::size_t at = backwards ? std::size(parents) - 1 - i : i;
      const org::ClientCount shared = counter.count(parents[at][0]);
      EXPECT_EQ(std::to_string(shared.online) + "/" + std::to_string(shared.total), expected[at]) << parents[at][0];
      EXPECT_EQ(count(parents[at][0]), expected[at]) << parents[at][0];
    }
  }
}

TEST_F(DepCount, FailuresOfTheClientsAreSilentAndOfTheDepartmentsLogged) {
  add_department(1, "", 0);
  add_department(2, "", 1);
  add_client({.hdid = 1, .department = 1});
  alter_schema("rename table QD_client_Info to hidden");
  EXPECT_EQ(count(1), "0/0");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("rename table hidden to QD_client_Info, QD_sys_DepartMent to hidden");
  EXPECT_EQ(count(1), "0/1");
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::GetDepUserNum1  mysql_real_query error:")));
  get_dep_usr_num(1, nullptr, nullptr);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::GetDepUserNum    error:")));
}

TEST_F(DepCount, APartOfTheClientsIsNotTakenForAll) {
  alter_schema(
      "rename table QD_client_Info to hidden;"
      "create view QD_client_Info as select 1 as DepNameID,"
      "if(seq<30000,'1',(select 1 union select 2)) as Clientstate from seq_1_to_40000");
  EXPECT_EQ(count(1), "0/0");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop view QD_client_Info");
}

TEST_F(DepCount, ANullStateIsLoggedAndTheSubDepartmentsStillCount) {
  add_department(1, "", 0);
  add_department(2, "", 1);
  alter_schema("alter table QD_client_Info modify Clientstate int null");
  server.run("insert into QD_client_Info(HDID,DepNameID,Clientstate) values(1,1,null),(2,2,1)");
  EXPECT_EQ(count(1), "1/1");
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::GetDepUserNum    error:")));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb
