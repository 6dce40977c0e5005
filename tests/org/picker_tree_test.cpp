#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/tree_text.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using test::lines;
using testing::ElementsAre;

using PickerTree = test::SessionTest;

TEST_F(PickerTree, ShowsOnlineClientsBelowTheirDepartments) {
  add_department(1, "总部", 2);
  add_department(2, "研发部", 1);  // a ring
  add_client({.hdid = 11, .department = 1, .state = 1, .user = "王伟", .ip = "10.0.0.1"});
  add_client({.hdid = 12, .department = 1, .state = 0, .user = "离线", .ip = "10.0.0.2"});
  add_client({.hdid = 21, .department = 2, .state = 1, .pc = "PC", .ip = "10.0.0.3"});
  ui::MemoryTree tree;
  dlg_insert_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部 部门#1:1", ".王伟#10.0.0.1;#2:11"));
  dlg_insert_usr(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部 部门#1:1", ".王伟#10.0.0.1;#2:11", "#10.0.0.3;#2:21"));

  get_global_initdb()->accountType = 6;
  get_global_initdb()->accountId = 5;
  server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(5,2)");
  tree.DeleteAllItems();
  dlg_insert_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部 部门#1:1"));
  EXPECT_THAT(take_log(), testing::IsEmpty());
}

}  // namespace
}  // namespace consoledb
