#include "consoledb/docsec.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class PolicyDeployment : public RelayedSession {
 protected:
  PolicyDeployment() {
    server.run("insert into SEC_POLICY_M(ID,PolicySortName) values(1,'设计'),(2,'空')");
    server.run("insert into SEC_POLICY(ID,PolicyName,PolicySortID) values(11,'a',1),(12,'b',1),(13,'c',0),(14,'d',9)");
    add_department(3, "研发部", 0);
    add_client({.hdid = 1001, .department = 3});
  }
  /// The tree's lines, "*" behind those that are checked.
  std::vector<std::string> shown(int uid) {
    CSecPolicyFormView_InitPolicyTree(&tree, uid);
    std::vector<std::string> shown = lines(tree);
    auto line = shown.begin();
    walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, auto) {
      if (tree.GetCheck(item)) *line += '*';
      EXPECT_EQ(tree.IsExpanded(item), tree.ItemHasChildren(item));
      ++line;
      return false;
    });
    return shown;
  }
  std::string rows_of(const char* table) { return server.value(std::string("select count(*) from ") + table); }

  ui::MemoryTree tree;
};

TEST_F(PolicyDeployment, WhatIsDeployedIsChecked) {
  for (const int policy : {0, 12}) EXPECT_EQ(CSecPolicyFormView_Insert(1001, policy), 1);
  CSecPolicyFormView_Insert(3, 13);
  EXPECT_THAT(server.rows("select UID,PolicyID,state from SEC_POLICY_DEPLOY order by ID"),
              ElementsAre("1001|0|0", "1001|12|0", "3|13|0"));
  EXPECT_THAT(shown(1001), ElementsAre("设计#0:1", ".a#0:11", ".b#0:12*", "空#0:2", "其他#0:0*", ".c#0:13"));
  EXPECT_EQ(tree.redraw().suspensions(), 0);
  CSecPolicyFormView_Delete(1001);
  EXPECT_THAT(shown(1001), ElementsAre("设计#0:1", ".a#0:11", ".b#0:12", "空#0:2", "其他#0:0", ".c#0:13"));
  EXPECT_THAT(shown(3), ElementsAre("设计#0:1", ".a#0:11", ".b#0:12", "空#0:2", "其他#0:0", ".c#0:13*"));

  alter_schema("rename table SEC_POLICY_M to m; rename table SEC_POLICY_DEPLOY to d");
  EXPECT_THAT(shown(3), ElementsAre("其他#0:0", ".c#0:13"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecPolicyFormView::InitPolicyTree(int nUID)  mysql_real_query error:")));
  alter_schema("rename table m to SEC_POLICY_M; drop table SEC_POLICY");
  EXPECT_THAT(shown(3), ElementsAre("设计#0:1", "空#0:2", "其他#0:0"));
  EXPECT_THAT(take_log(),
              testing::Contains(logged("CSecPolicyFormView::InsertPolicy mysql_real_query  error:Table")).Times(3));
}

TEST_F(PolicyDeployment, AThousandPoliciesTakeFewRoundTrips) {
  alter_schema(
      "insert into SEC_POLICY_M(ID,PolicySortName) select 100+seq,'m' from seq_1_to_100;"
      "insert into SEC_POLICY(PolicyName,PolicySortID) select 'p',101+seq%100 from seq_1_to_1000");
  const Traffic traffic = relay().traffic_of([&] { CSecPolicyFormView_InitPolicyTree(&tree, 3); });
  EXPECT_EQ(tree.GetCount(), 102U + 1 + 1003);
  EXPECT_EQ(traffic.round_trips, 1 + 1 + 4) << "categories, their policies, the marks of 256 items each";
}

TEST_F(PolicyDeployment, AClientLeavesItsDepartmentsPoliciesAndComesBack) {
  CSecPolicyFormView_InsertDep(&tree, nullptr, 0);
  tree.SelectItem(tree.GetChildItem(tree.GetRootItem()));
  EXPECT_EQ(CSecPolicyFormView_IsInherit(1001), 0);
  CSecPolicyFormView_OnMenuSetNinherit(&tree);
  CSecPolicyFormView_OnMenuSetNinherit(&tree);
  EXPECT_EQ(CSecPolicyFormView_IsInherit(1001), 1);
  EXPECT_THAT(server.rows("select UID from SEC_INHERIT_SET"), ElementsAre("1001"));
  for (const int uid : {3, 1001}) CSecPolicyFormView_Insert(uid, 11);
  EXPECT_EQ(CSecPolicyFormView_OnMenuSetInherit(&tree), 3);
  EXPECT_EQ(rows_of("SEC_INHERIT_SET"), "0");
  EXPECT_THAT(server.rows("select UID from SEC_POLICY_DEPLOY"), ElementsAre("3"));

  CSecPolicyFormView_Insert(1001, 11);
  alter_schema("drop table SEC_INHERIT_SET");
  EXPECT_EQ(CSecPolicyFormView_IsInherit(1001), 0);
  EXPECT_EQ(CSecPolicyFormView_OnMenuSetInherit(&tree), 3);
  EXPECT_EQ(rows_of("SEC_POLICY_DEPLOY"), "1");
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecPolicyFormView::OnMenuSetInherit()   mysql_real_query error:Table")));
}

TEST_F(PolicyDeployment, OnlyDepartmentsWithAKeyHaveOne) {
  server.run("insert into SEC_KEY_USE(DEPID,KeyID) values(3,1)");
  add_client({.hdid = 1002, .department = 4});
  const struct {
    int id, is_department, has_key;
  } cases[] = {{3, 1, 1}, {4, 1, 0}, {3, 0, 0}, {1001, 0, 1}, {1001, 1, 0}, {1002, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CSecPolicyFormView_IsDepHaveKey(c.id, c.is_department), c.has_key) << c.id;
}

}  // namespace
}  // namespace consoledb::test
