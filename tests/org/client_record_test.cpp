#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"
#include "ui/memory/combo.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using ClientRecord = test::SessionTest;

TEST_F(ClientRecord, IsReadAndWritten) {
  add_client({.hdid = 1, .department = 2, .user = "王伟", .pc = "PC1"});
  EXPECT_EQ(update_client_inf(1, "李芳", "备注", 5, 6, 7), 1);
  CString texts[4];
  int numbers[3] = {};
  EXPECT_EQ(get_client_inf(1, &texts[0], &texts[1], &texts[2], &texts[3], &numbers[0], &numbers[1], &numbers[2]), 1);
  EXPECT_THAT(texts, ElementsAre(CString("PC1"), CString(""), CString("李芳"), CString("备注")));
  EXPECT_THAT(numbers, ElementsAre(7, 6, 5));
  EXPECT_EQ(get_client_inf(9, &texts[0], &texts[1], &texts[2], &texts[3], &numbers[0], &numbers[1], &numbers[2]), 1);
  EXPECT_EQ(numbers[0], 7);
  EXPECT_THAT(take_log(), IsEmpty());

  EXPECT_EQ(update_client_inf(1, "O'Brien", "", 0, 0, 0), 0);
  EXPECT_EQ(get_client_inf(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CEditClientInfoDlg::OnOK()   mysql_real_query error:"),
                                      StartsWith("Console!CEditClientInfoDlg::OnInitDialog()   error:")));
}

TEST_F(ClientRecord, CombosAppendAndSelect) {
  add_department(3, "研发部", 0);
  server.run(
      "insert into QD_sys_SecLevel(ID,SecLevel) values(1,'低'),(2,'高'); insert into QD_sys_Leader(Name) values('王')");
  ui::MemoryCombo combo;
  init_dep_info(&combo, 3);
  EXPECT_EQ(combo.GetCurSel(), 0);
  init_seclevel(&combo, 2);
  EXPECT_EQ(combo.GetCurSel(), 2);
  init_leader(&combo, 99);
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(combo.GetLBText(1), "低");
  EXPECT_EQ(combo.GetItemData(2), 2);
  EXPECT_EQ(combo.redraw().suspensions(), 0);
  init_dep_info(nullptr, 1);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CEditClientInfoDlg::OnInitDialog()1   error:")));
}

TEST_F(ClientRecord, DeletingRunsEightStatementsWhateverFails) {
  add_client({.hdid = 1, .department = 1});
  add_client({.hdid = 2, .department = 1});
  const char* tables[] = {"QD_Policy_RemoveDev",    "QD_Policy_RemoveAntiVirus", "QD_RemoveRecord_DevLog",
                          "QD_RemoveRecord_FileOp", "QD_RemoveWarn_DevUse",      "QD_RemoveWarn_ClientLeave"};
  for (const std::string table : tables) server.run("insert into " + table + "(HDID) values(1),(2)");
  start_statement_log();
  delete_usr_inf(1);
  EXPECT_EQ(statements().size(), 8U);
  EXPECT_EQ(statements().front(), statements().back());
  for (const std::string table : tables) EXPECT_EQ(server.value("select HDID from " + table), "2") << table;
  EXPECT_EQ(server.value("select HDID from QD_client_Info"), "2");
  EXPECT_THAT(take_log(), IsEmpty());

  for (const std::string table : tables) alter_schema("drop table " + table);
  alter_schema("drop table QD_client_Info");
  delete_usr_inf(2);
  std::vector<std::string> stems;
  for (const std::string& line : take_log())
    stems.push_back(line.substr(0, line.find("  mysql_real_query error:Table")));
  const std::string stem = "Console!CUserTreeView::OnMenuDeleteUserinfo()";
  EXPECT_THAT(stems, ElementsAre(stem, stem, stem + "1", stem, stem + "3", stem + "4", stem + "5", stem + "6"));
}

}  // namespace
}  // namespace consoledb
