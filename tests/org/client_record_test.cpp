#include "consoledb/org.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using ClientRecord = ExportTest;

TEST_F(ClientRecord, IsReadAndWritten) {
  add_client({.hdid = 1, .department = 2, .user = "王伟", .pc = "PC1"});
  EXPECT_EQ(update_client_inf(1, "李芳", "备注", 5, 6, 7), 1);
  CString t[4];
  int n[3] = {};
  const auto read = [&](int hdid) { return get_client_inf(hdid, &t[0], &t[1], &t[2], &t[3], &n[0], &n[1], &n[2]); };
  EXPECT_EQ(read(1), 1);
  EXPECT_EQ(read(9), 1);  // leaves all as it is
  EXPECT_THAT(t, ElementsAre("PC1", "", "李芳", "备注"));
  EXPECT_THAT(n, ElementsAre(7, 6, 5));
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("alter table QD_client_Info modify dutyID int null; update QD_client_Info set dutyID=null,SecType=9");
  EXPECT_EQ(read(1), 0);
  EXPECT_THAT(n, ElementsAre(7, 6, 5));  // nothing is half read
  EXPECT_THAT(take_log(), ElementsAre(logged("CEditClientInfoDlg::OnInitDialog()   error:")));
}

TEST_F(ClientRecord, AddressAndNameAreLookedUp) {
  alter_schema("alter table QD_client_Info drop primary key, modify IP varchar(64) null");
  server.run("insert into QD_client_Info(HDID,UserName,IP) values(1,'first','a'),(2,'王伟',null),(1,'last','b')");
  CString ip = "ip";
  CString name = "name";
  const auto found = [&](int hdid) {
    EXPECT_EQ(get_usr_ip_name(hdid, &ip, &name), 1);
    return std::string(ip.view()) + "|" + name.GetString();
  };
  EXPECT_EQ(found(-1), "ip|name");
  EXPECT_EQ(found(1), "b|last");
  EXPECT_EQ(found(2), "|王伟");
}

TEST_F(ClientRecord, CombosAppendAndSelect) {
  add_department(3, "研发部", 0);
  server.run(
      "insert into QD_sys_SecLevel(ID,SecLevel) values(1,'低'),(2,'高'); insert into QD_sys_Leader(ID,Name) "
      "values(7,'王')");
  ui::MemoryCombo combo;
  init_dep_info(&combo, 3);
  EXPECT_THAT(rows(combo), ElementsAre("研发部#3*"));
  init_seclevel(&combo, 2);
  EXPECT_THAT(rows(combo), ElementsAre("研发部#3", "低#1", "高#2*"));
  init_leader(&combo, 99);
  EXPECT_THAT(rows(combo), ElementsAre("研发部#3", "低#1", "高#2*", "王#7"));
  EXPECT_EQ(combo.redraw().suspensions(), 0);
}

TEST_F(ClientRecord, IsDeletedWithAllThatBelongsToIt) {
  const char* tables[] = {"QD_Policy_RemoveDev",    "QD_Policy_RemoveAntiVirus", "QD_RemoveRecord_DevLog",
                          "QD_RemoveRecord_FileOp", "QD_RemoveWarn_DevUse",      "QD_RemoveWarn_ClientLeave",
                          "QD_client_Info"};
  for (const std::string table : tables) server.run("insert into " + table + "(HDID) values(1),(2)");
  delete_usr_inf(1);
  for (const std::string table : tables) EXPECT_THAT(server.rows("select HDID from " + table), ElementsAre("2"));
}

}  // namespace
}  // namespace consoledb::test
