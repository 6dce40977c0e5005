#include <climits>

#include "consoledb/docsec.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class ApprovalTemplates : public RelayedSession {
 protected:
  ApprovalTemplates() { server.run("alter table SEC_LAYOUT auto_increment=1"); }
  /// Saves a template with these approvers; the list shows the last step at the bottom.
  int save(const char* name, const std::vector<const char*>& approvers, int type_index) {
    ui::MemoryList steps(std::vector<CString>(4));
    for (const char* approver : approvers) {
      const int row = steps.InsertItem(steps.GetItemCount(), "第1次审批人员");
      for (int column = 1; column < 4; ++column) steps.SetItemText(row, column, approver);
      steps.SetItemText(row, 2, "1001;");
    }
    return CSecLayoutMouldDlg_OnButSave(&steps, name, type_index, 9);
  }
  std::vector<std::string> stored() {
    return server.rows("select ID,LayoutName,Type,concat('[',Remarks,']') from SEC_LAYOUT order by ID");
  }
  std::vector<std::string> assigned() {
    return server.rows("select UID,LayoutID,StapNum,State from SEC_LAYOUT_DEPLOY order by UID,ID");
  }

  ui::MemoryTree tree;
  ui::MemoryList list{{"模板", "审批人员", "类型"}};
};

TEST_F(ApprovalTemplates, AreSavedByNameAndShownStepByStep) {
  EXPECT_EQ(save("解密", {"王伟", "李芳", "张敏"}, 0) + save("空", {}, 1), 2);
  EXPECT_EQ(save("解密", {"陈静", "O''Brien"}, 4), 1);
  EXPECT_THAT(stored(), ElementsAre("1|解密|5|[ ]", "2|空|2|[ ]"));
  EXPECT_THAT(server.rows("select LayoutID,UIDLIST,UNameList,Type,OutTime from SEC_LAYOUT_ITEM order by ID"),
              ElementsAre("1|1001;|陈静|9|陈静", "1|1001;|O'Brien|9|O'Brien"));
  EXPECT_EQ(save("a'b", {"x"}, 0), 0);
  server.run("insert into SEC_LAYOUT(LayoutName) values('离线'),('离线')");
  EXPECT_EQ(save("离线", {"a'b", "赵强"}, INT_MAX), 1);
  CSecLayoutSetFormView_InitList(&list);
  EXPECT_THAT(rows(list), ElementsAre("离线|赵强|未知#4", "解密|陈静 -> O'Brien|离线请求#1"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecLayoutMouldDlg::OnButSave()   mysql_real_query error:"),
                                      logged("CSecLayoutMouldDlg::OnButSave()1  mysql_real_query error:"),
                                      logged("CSecLayoutMouldDlg::OnButSave()   mysql_real_query error:")));

  ui::MemoryList steps(std::vector<CString>(4));
  int type = -1, next = -1, id = 0;
  CSecLayoutMouldDlg_OnInitDialog(&type, &next, &id, &steps);
  EXPECT_THAT((std::array{type, next, steps.GetItemCount()}), ElementsAre(-1, -1, 0));
  id = 1;
  CSecLayoutMouldDlg_OnInitDialog(&type, &next, &id, &steps);
  EXPECT_THAT(rows(steps), ElementsAre("第2次审批人员|O'Brien|1001;|O'Brien#0", "第1次审批人员|陈静|1001;|陈静#0"));
  EXPECT_THAT((std::array{type, next}), ElementsAre(9, 3));
}

TEST_F(ApprovalTemplates, StepsBetweenThoseOfAnotherGiveSeveralRows) {
  server.run("insert into SEC_LAYOUT(ID,LayoutName,Type) values(1,'a',1),(2,'b',2),(3,'c',3),(4,'d',4)");
  server.run("insert into SEC_LAYOUT_ITEM(LayoutID,UNameList) values(1,'1'),(1,'2'),(2,'3'),(1,'4'),(3,''),(4,'6')");
  server.run("insert into SEC_LAYOUT_DEPLOY(UID,LayoutID) values(1001,1),(1002,3)");
  CSecLayoutSetFormView_InitLayoutList(&list, 1001);
  EXPECT_THAT(rows(list), ElementsAre("d|6|授权请求#4", "c||打印文件请求#3", "a|4|解密文件请求#1", "b|3|外发文件请求#2",
                                      "a|1 -> 2|解密文件请求#1"));
  EXPECT_THAT((std::array{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2), list.GetCheck(3), list.GetCheck(4)}),
              ElementsAre(false, false, true, false, true));
  EXPECT_THAT((std::array{CSecLayoutSetFormView_IsSelect(1001, 1), CSecLayoutSetFormView_IsSelect(1001, 3)}),
              ElementsAre(1, 0));

  alter_schema(
      "rename table SEC_LAYOUT to l; create view SEC_LAYOUT as select ID,LayoutName,if(ID=4,null,Type) Type from l;"
      "drop table SEC_LAYOUT_DEPLOY");
  CSecLayoutSetFormView_InitLayoutList(&list, 1001);
  EXPECT_THAT(rows(list), SizeIs(4));
  EXPECT_FALSE(list.GetCheck(3));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecLayoutSetFormView::OnInitDialog()   error:")));
}

TEST_F(ApprovalTemplates, ManyAreMarkedInFewRoundTrips) {
  alter_schema(
      "insert into SEC_LAYOUT(ID,LayoutName) select seq,'t' from seq_1_to_600;"
      "insert into SEC_LAYOUT_ITEM(LayoutID,UNameList) select 1+(seq-1) div 2,seq from seq_1_to_1200;"
      "insert into SEC_LAYOUT_DEPLOY(UID,LayoutID) values(1001,256),(1001,257)");
  const Traffic traffic = relay().traffic_of([&] { CSecLayoutSetFormView_InitLayoutList(&list, 1001); });
  EXPECT_EQ(traffic.round_trips, 1 + 3);
  EXPECT_EQ(list.GetItemText(600 - 256, 1), "511 -> 512") << "the last row of a batch";
  for (int row = 0; row < 600; ++row) EXPECT_EQ(list.GetCheck(row), row == 600 - 256 || row == 600 - 257) << row;
}

TEST_F(ApprovalTemplates, CheckedClientsGetTheCheckedTemplates) {
  for (const auto& [name, approvers] :
       {std::pair<const char*, std::vector<const char*>>("a", {"1"}), {"b", {"1", "2"}}, {"c", {"1", "2", "3"}}})
    save(name, approvers, 0);
  server.run("insert into SEC_LAYOUT_ITEM(LayoutID,UNameList) values(1,'4')");
  CSecLayoutSetFormView_InitList(&list);
  for (const int row : {1, 0, 3}) list.SetCheck(row, true);  // c, and both rows of a
  server.run("insert into SEC_LAYOUT_DEPLOY(UID,LayoutID,StapNum,State) values(1001,2,7,7),(1003,2,7,7),(1003,3,7,7)");
  HTREEITEM above = nullptr;
  for (int depth = 0; depth < 2000; ++depth) above = tree.InsertItem("", 0, 0, above);
  const auto insert = [&](HTREEITEM parent, int data) {
    const HTREEITEM item = tree.InsertItem("", 1, 1, parent);
    tree.SetItemData(item, data);
    tree.SetCheck(item, data != 1002);
    return item;
  };
  for (const int data : {1000, 1001, 1002, 1003}) insert(above, data);
  const HTREEITEM beside = insert(tree.GetParentItem(above), 1004);
  const Traffic traffic =
      relay().traffic_of([&] { EXPECT_EQ(CSecLayoutSetFormView_EnumUserTreeChild(&tree, above, &list), 1); });
  EXPECT_EQ(traffic.round_trips, 1 + 2 * (1 + 1 + 2)) << "the steps; for each client a deletion, a look-up, two writes";
  const auto expected = ElementsAre("1001|1|2|0", "1001|3|3|0", "1003|1|2|0", "1003|3|3|0");
  EXPECT_THAT(assigned(), expected);
  tree.SetCheck(beside, false);
  EXPECT_EQ(CSecLayoutSetFormView_EnumUserTreeChild(&tree, nullptr, &list), 1);
  EXPECT_THAT(assigned(), expected);
  alter_schema(
      "create trigger keep before delete on SEC_LAYOUT_DEPLOY for each row signal sqlstate '45000' set "
      "message_text='kept'; update SEC_LAYOUT_DEPLOY set StapNum=7,State=7");
  CSecLayoutSetFormView_EnumUserTreeChild(&tree, nullptr, &list);
  EXPECT_THAT(assigned(), expected) << "what cannot be deleted is changed";
  EXPECT_THAT(take_log(), SizeIs(2));
  alter_schema("drop trigger keep");

  list.SelectItem(1, true);
  list.SelectItem(2, true);
  EXPECT_EQ(CSecLayoutSetFormView_OnMenuDelLayout(&list), -1);
  EXPECT_THAT(rows(list), ElementsAre("a|4|解密文件请求#1", "a|1|解密文件请求#1"));
  EXPECT_THAT(assigned(), ElementsAre("1001|1|2|0", "1003|1|2|0"));
  EXPECT_THAT(stored(), ElementsAre("1|a|1|[ ]"));
  EXPECT_EQ(server.value("select group_concat(LayoutID) from SEC_LAYOUT_ITEM"), "1,1");
}

}  // namespace
}  // namespace consoledb::test
