#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/tree_text.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using test::lines;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DepState : public test::SessionTest {
 protected:
  HTREEITEM add_item(const char* text, int image, int data, HTREEITEM parent = nullptr) {
    const HTREEITEM item = tree.InsertItem(text, image, image, parent);
    tree.SetItemData(item, data);
    return item;
  }
  ui::MemoryTree tree;
};

TEST_F(DepState, RefreshingFollowsTheDatabase) {
  add_department(1, "新名", 0);
  add_department(5, "五", 1);
  add_department(6, "不在树中", 0);
  add_client({.hdid = 5, .department = 1, .state = 1});
  add_client({.hdid = 6, .department = 5, .state = 0});
  add_client({.hdid = 7, .department = 5, .state = 1});
  const HTREEITEM top = add_item("旧名", 1, 1);
  add_item("客户端", 3, 5, top);  // carries the number of a department below: the first in display order counts
  add_item("五(0/0)", 1, 5, add_item("离线", 2, 6, top));
  add_item("gone", 2, 8);
  refreshtree(&tree);
  EXPECT_THAT(lines(tree),
              ElementsAre("新名(2/3)#1:1", ".五(1/2)#2:5", ".不在树中(0/0)#3:6", "..五(0/0)#1:5", "gone#2:8"));
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_EQ(tree.redraw().suspensions(), 0);
}

TEST_F(DepState, RefreshingLogsUnderTwoStems) {
  add_item("a", 2, 1);
  alter_schema("rename table QD_sys_DepartMent to hidden");
  refreshtree(&tree);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::BrushState()1  mysql_real_query error:")));
  alter_schema("rename table QD_client_Info to hidden2");
  refreshtree(&tree);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::BrushState()  mysql_real_query error:")));
  refreshtree(nullptr);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::BrushState()   error:")));
  EXPECT_THAT(lines(tree), ElementsAre("a#2:1"));
}

TEST_F(DepState, MovingChangesOneRow) {
  add_department(1, "", 0);
  add_department(2, "", 0);
  add_client({.hdid = 1, .department = 1});
  move_to_dep(2, 1, 1);
  EXPECT_EQ(server.value("select DepNameID from QD_client_Info"), "2");
  EXPECT_THAT(server.rows("select ParentsDepID from QD_sys_DepartMent order by ID"), ElementsAre("0", "0"));
  move_to_dep(2, 1, 0);
  move_to_dep(-1, 2147483647, 0);
  EXPECT_THAT(server.rows("select ParentsDepID from QD_sys_DepartMent order by ID"), ElementsAre("2", "0"));
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("rename table QD_client_Info to hidden, QD_sys_DepartMent to hidden2");
  move_to_dep(2, 1, 1);
  move_to_dep(2, 1, 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:Table"),
                                      StartsWith("Console!CClientTreeCtrl::MoveToDep1  mysql_real_query error:Table")));
}

TEST_F(DepState, ClientsAreCountedWhateverTheAccountSees) {
  get_global_initdb()->accountType = 2;
  add_client({.hdid = 1, .department = 1, .state = 1});
  add_client({.hdid = 2, .department = 1, .state = 0});
  EXPECT_EQ(get_client_num(), 2);
  EXPECT_EQ(get_online_client_num(), 1);
  alter_schema("rename table QD_client_Info to hidden");
  EXPECT_EQ(get_client_num(), 0);
  EXPECT_EQ(get_online_client_num(), 0);
  const auto line = StartsWith("Console!CClientTreeCtrl::Change()  mysql_real_query error:Table");
  EXPECT_THAT(take_log(), ElementsAre(line, line));
}

TEST_F(DepState, RulesOfClientsAndDepartments) {
  add_client({.hdid = 1, .department = 10});
  add_client({.hdid = 2, .department = 20});
  add_client({.hdid = 3, .department = 30});
  server.run(
      "insert into QD_Policy_RemoveDev(HDID) values(1),(1); insert into QD_Policy_RemoveAntiVirus(HDID) values(2);"
      "insert into SEC_POLICY_DEPLOY(UID) values(3)");
  struct Case {
    int kind, id, expected;
  };
  const Case cases[] = {{2, 1, 1},  {3, 2, 1},  {2, 3, 0},  {2, 10, 0}, {1, 10, 1},
                        {1, 20, 1}, {1, 30, 0}, {0, 10, 1}, {1, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(is_have_rule(c.kind, c.id), c.expected) << c.kind << " " << c.id;
  EXPECT_EQ(IsSecUser(3), 1);
  EXPECT_EQ(IsSecUser(1), 0);

  alter_schema("rename table QD_Policy_RemoveDev to hidden, SEC_POLICY_DEPLOY to hidden2");
  EXPECT_EQ(is_have_rule(2, 1), 0);
  EXPECT_EQ(is_have_rule(2, 2), 1);  // both look-ups always run
  EXPECT_EQ(IsSecUser(3), 0);
  EXPECT_THAT(take_log(), IsEmpty());
}

}  // namespace
}  // namespace consoledb
