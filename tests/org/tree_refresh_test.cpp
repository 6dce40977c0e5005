#include "consoledb/org.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using DepState = ExportTest;

TEST_F(DepState, RefreshingFollowsTheDatabase) {
  add_department(1, "新名", 0);
  add_department(5, "五", 1);
  add_department(6, "不在树中", 0);
  add_client({.hdid = 5, .department = 1, .state = 1});
  add_client({.hdid = 6, .department = 5, .state = 0});
  add_client({.hdid = 7, .department = 5, .state = 1});
  ui::MemoryTree tree;
  const auto add_item = [&](const char* text, int image, int data, HTREEITEM parent) {
    const HTREEITEM item = tree.InsertItem(text, image, image, parent);
    tree.SetItemData(item, data);
    return item;
  };
  const HTREEITEM offline = add_item("离线", 2, 6, add_item("旧名", 1, 1, nullptr));
  add_item("客户端", 3, 5, offline);  // carries the number of a department: the first in display order counts
  add_item("五(0/0)", 1, 5, nullptr);
  add_item("gone", 2, 8, nullptr);
  refreshtree(&tree);
  const auto refreshed = ElementsAre("新名(2/3)#1:1", ".不在树中(0/0)#3:6", "..五(1/2)#2:5", "五(0/0)#1:5", "gone#2:8");
  EXPECT_THAT(lines(tree), refreshed);
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("rename table QD_sys_DepartMent to hidden");
  refreshtree(&tree);
  EXPECT_THAT(lines(tree), refreshed);
  EXPECT_THAT(take_log(), ElementsAre(logged("CClientTreeCtrl::BrushState()1  mysql_real_query error:")));
  EXPECT_EQ(tree.redraw().suspensions(), 0);
}

TEST_F(DepState, ClientsAreCountedWhateverTheAccountSeesAndMoved) {
  for (const int id : {1, 2, 3, 4}) {
    add_department(id, "", 0);
    add_client({.hdid = id, .department = 9, .state = id - 2});
  }
  get_global_initdb()->accountType = 2;
  EXPECT_EQ(get_client_num(), 4);
  EXPECT_EQ(get_online_client_num(), 2);
  move_to_dep(2, 1, 1);
  move_to_dep(3, 4, 0);
  EXPECT_THAT(server.rows("select DepNameID from QD_client_Info order by HDID"), ElementsAre("2", "9", "9", "9"));
  EXPECT_THAT(server.rows("select ParentsDepID from QD_sys_DepartMent order by ID"), ElementsAre("0", "0", "0", "3"));
}

TEST_F(DepState, RulesOfClientsAndDepartments) {
  for (const int hdid : {1, 2, 3}) add_client({.hdid = hdid, .department = hdid * 10});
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
  alter_schema("drop table QD_Policy_RemoveDev");
  EXPECT_EQ(is_have_rule(2, 2), 1);  // both look-ups always run
}

TEST_F(DepState, DepartmentsAreCreatedRenamedAndDeleted) {
  EXPECT_EQ(new_dep("研发部", 7), 1);
  EXPECT_EQ(server.value("select DepName,ParentsDepID from QD_sys_DepartMent"), "研发部|7");
  const std::string id = server.value("select ID from QD_sys_DepartMent");
  update_dep_name(std::stoi(id), "慭");
  update_dep_name(-1, "nobody");  // is recorded all the same
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("重命名部门|慭", "重命名部门|nobody"));
  char name[] = "zzz";
  EXPECT_EQ(is_dep_exist(-1, name), 1);
  EXPECT_EQ(is_dep_exist(std::stoi(id), name), 1);
  EXPECT_STREQ(name, "慭z");  // without a terminator
  server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(1," + id + "),(1,77)");
  delete_dep(std::stoi(id));
  EXPECT_THAT(server.rows("select ID from QD_sys_DepartMent"), IsEmpty());
  EXPECT_THAT(server.rows("select DepID from QD_sys_AccountMan_Power"), ElementsAre("77"));
}

}  // namespace
}  // namespace consoledb::test
