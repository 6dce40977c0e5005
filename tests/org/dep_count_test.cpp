#include "org/dep_count.h"

#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

class DepCount : public test::SessionTest {
 protected:
  /// Online/all.
  static std::string count(int department) {
    int online = 100;
    int total = 1000;
    get_dep_usr_num(department, &online, &total);  // adds to the caller's numbers
    return std::to_string(online - 100) + "/" + std::to_string(total - 1000);
  }
};

TEST_F(DepCount, WhatACallShowsEqualsWhatEachDepartmentCounts) {
  // 1 and what hangs below it, a ring of 10, 11 and 12 with branches, and one that is its own parent.
  const int parents[][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {10, 12}, {11, 10}, {12, 11}, {13, 11}, {14, 13}, {20, 20}};
  for (const auto& [id, parent] : parents) {
    add_department(id, "", parent);
    add_client({.hdid = id, .department = id, .state = id % 2 != 0 ? id : -id / 10});  // above 0: online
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
  EXPECT_THAT(take_log(), testing::IsEmpty());
}

TEST_F(DepCount, ClientsThatCannotBeReadCountAsNoneOnlyInTheirDepartment) {
  add_department(1, "", 0);
  add_department(2, "", 1);
  add_client({.hdid = 2, .department = 2, .state = 1});
  alter_schema(
      "rename table QD_client_Info to hidden;"
      "create view QD_client_Info as select DepNameID,Clientstate from hidden union all select 1,"
      "if(seq<30000,'1',(select 1 union select 2)) from seq_1_to_40000");
  EXPECT_EQ(count(1), "1/1");  // a part is not taken for all
  EXPECT_THAT(take_log(), testing::IsEmpty());
  alter_schema("drop view QD_client_Info; rename table hidden to QD_client_Info");
  server.run("alter table QD_client_Info modify Clientstate int null");
  server.run("insert into QD_client_Info(HDID,DepNameID,Clientstate) values(1,1,null)");
  EXPECT_EQ(count(1), "1/1");
  EXPECT_THAT(take_log(),
              testing::ElementsAre(testing::StartsWith("Console!CClientTreeCtrl::GetDepUserNum    error:")));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb
