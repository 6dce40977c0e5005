#include "consoledb/admin.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class ClientList : public ExportTest {
 protected:
  ClientList() {
    add_department(1, "总部", 0);
    add_department(2, "研发部", 1);
    server.run(
        "insert into QD_sys_SecLevel(ID,SecLevel) values(1,'低'),(2,'高');"
        "insert into QD_sys_Leader(ID,Name) values(1,'赵'),(2,'钱');"
        "insert into QD_client_Info(HDID,UserName,PcName,WorkGroup,IP,MAC,CliRemark,DepNameID,SecType,dutyID) values"
        "(11,'王伟','PC1','WG','10.0.0.1','00-01','备注',1,2,1),(12,'李芳','PC2','','','','',2,1,2),"
        "(13,'张敏','PC3','','','','',2,2,2),(14,'无级','PC4','','','','',2,9,2);"
        "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(7,2)");
  }
  ui::MemoryList list{{"部门", "用户", "计算机", "地址", "MAC", "密级", "责任人", "备注"}};
};

TEST_F(ClientList, ShowsWhatTheAccountMaySeeAtTheTimeOfTheFill) {
  const std::string in_head_office = "总部|王伟|PC1|10.0.0.1|00-01|高|赵|备注#11";
  const std::string low = "研发部|李芳|PC2|||低|钱|#12";
  const std::string high = "研发部|张敏|PC3|||高|钱|#13";
  const auto filled = [&](const char* clause) {
    update_user_inf_list_use_filter(&list, clause);
    return rows(list);
  };
  list.InsertItem(0, "last");
  update_user_inf_list(&list);
  EXPECT_THAT(rows(list), testing::UnorderedElementsAre(in_head_office, low, high, "last|||||||#0"));
  EXPECT_EQ(list.GetItemText(3, 0), "last");
  EXPECT_THAT(filled(" and QD_sys_SecLevel.ID=2"), testing::UnorderedElementsAre(in_head_office, high));
  log_on_as(7, 6);
  EXPECT_THAT(filled(" and QD_sys_SecLevel.ID=2"), ElementsAre(high));
  log_on_as(8, 6);
  EXPECT_THAT(filled(""), IsEmpty());
  log_on_as(8, 7);
  EXPECT_THAT(filled(""), SizeIs(3));
}

TEST_F(ClientList, PanelOffersTheAccountsDepartmentsTheEditorAll) {
  log_on_as(7, 2);
  ui::MemoryCombo departments, levels, leaders;
  update_filter_user_panel(&departments, &levels, &leaders);
  EXPECT_THAT(rows(departments), ElementsAre("研发部#2"));
  EXPECT_THAT(rows(levels), ElementsAre("低#1", "高#2"));
  EXPECT_THAT(rows(leaders), ElementsAre("赵#1", "钱#2"));

  for (ui::MemoryCombo* combo : {&departments, &levels, &leaders}) combo->ResetContent();
  CString pc, group, user, remark;
  EXPECT_EQ(update_user_inf_edit(11, &pc, &group, &user, &remark, &departments, &levels, &leaders), 1);
  EXPECT_THAT((std::vector{pc, group, user, remark}), ElementsAre("PC1", "WG", "王伟", "备注"));
  EXPECT_THAT(rows(departments), ElementsAre("总部#1*", "研发部#2"));
  EXPECT_THAT(rows(levels), ElementsAre("低#1", "高#2*"));
  EXPECT_THAT(rows(leaders), ElementsAre("赵#1*", "钱#2"));
  update_user_inf_ok("李娜", "新", 1, 2, 1, 12);
  EXPECT_EQ(server.value("select UserName,CliRemark,dutyID,SecType,DepNameID from QD_client_Info where HDID=12"),
            "李娜|新|1|2|1");
}

TEST_F(ClientList, DeletingRecordsTheRowThatMovedUp) {
  const char* tables[] = {"QD_Policy_RemoveDev",    "QD_Policy_RemoveAntiVirus", "QD_RemoveRecord_DevLog",
                          "QD_RemoveRecord_FileOp", "QD_RemoveWarn_DevUse",      "QD_RemoveWarn_ClientLeave"};
  for (const std::string table : tables) server.run("insert into " + table + "(HDID) values(11),(12),(13)");
  for (const int hdid : {11, 12, 13}) {
    const int row = list.InsertItem(list.GetItemCount(), "");
    list.SetItemText(row, 1, ("u" + std::to_string(hdid)).c_str());
    list.SetItemData(row, hdid);
    list.SelectItem(row, hdid != 12);
  }
  delete_user_inf(&list);
  EXPECT_THAT(rows(list), ElementsAre("|u12||||||#12"));
  for (const std::string table : tables) EXPECT_THAT(server.rows("select HDID from " + table), ElementsAre("12"));
  EXPECT_THAT(server.rows("select HDID from QD_client_Info"), ElementsAre("12", "14"));
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID"),
              ElementsAre("删除用户信息|u12", "删除用户信息|"));

  struct : ui::MemoryList {
    using MemoryList::MemoryList;
    bool DeleteItem(int /*row*/) override { return true; }
  } stubborn{{"部门", "用户"}};
  stubborn.InsertItem(0, "");
  stubborn.SelectItem(0, true);
  delete_user_inf(&stubborn);  // ends, though the row stays
}

}  // namespace
}  // namespace consoledb::test
