#include <sstream>

#include "consoledb/docsec.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class Keys : public RelayedSession {
 protected:
  /// The texts of the list's checked rows.
  std::vector<std::string> checked() {
    std::vector<std::string> names;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (list.GetCheck(row)) names.emplace_back(list.GetItemText(row, 0).view());
    }
    return names;
  }
  std::vector<std::string> uses() { return server.rows("select DEPID,KeyID from SEC_KEY_USE order by ID"); }

  ui::MemoryList list{{"密钥", "备注"}};
};

TEST_F(Keys, ADepartmentsKeysAreCheckedAndReplaced) {
  alter_schema("insert into SEC_KEY(ID,`Keys`,KEY_Name,REMARK) select seq,seq,concat('k',seq),'慭' from seq_1_to_600");
  server.run("insert into SEC_KEY_USE(DEPID,KeyID) values(2,600),(2,257),(3,4)");
  const Traffic traffic = relay().traffic_of([&] { CSecKeyFormView_InitList(2, &list); });
  EXPECT_EQ(traffic.round_trips, 1 + 3) << "the keys, and 256 look-ups in each of the others";
  EXPECT_EQ(list.GetItemCount(), 600);
  EXPECT_THAT(std::vector(1, rows(list)[0]), ElementsAre("k600|慭#600"));
  EXPECT_THAT(checked(), ElementsAre("k600", "k257"));

  EXPECT_EQ(CSecKeyFormView_Save(2, 1) + CSecKeyFormView_Save(5, 6), 2);
  EXPECT_THAT(uses(), ElementsAre("2|1", "2|1", "3|4", "5|6"));
  CSecKeyFormView_InitList(7, &list);
  EXPECT_THAT(checked(), IsEmpty());
  EXPECT_EQ(list.redraw().suspensions(), 0);
}

TEST_F(Keys, WhatCannotBeReadLeavesTheRestOfTheList) {
  server.run("insert into SEC_KEY(ID,KEY_Name) values(1,'a'),(2,'b'),(3,'c');insert into SEC_KEY_USE() values()");
  alter_schema(
      "rename table SEC_KEY to k; create view SEC_KEY as select if(ID=3,null,ID) ID,KEY_Name,REMARK from k;"
      "drop table SEC_KEY_USE");
  CSecKeyFormView_InitList(2, &list);
  EXPECT_THAT(rows(list), ElementsAre("b|#2", "a|#1"));
  EXPECT_THAT(checked(), IsEmpty());
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecKeyFormView::InitList(int nDepID) 1  error:")));
  EXPECT_TRUE(usable());
}

/// Refuses what passes its size, where it has one.
struct MemoryFile : CFile {
  void Write(const void* bytes, unsigned count) override {
    if (written.size() + count > limit) throw std::runtime_error("no space");
    written.append(static_cast<const char*>(bytes), count);
  }
  std::string written;
  std::size_t limit = std::string::npos;
};

TEST_F(Keys, AFileOfKeysBringsThemBack) {
  for (const char* key : {"K1\x91\x5c", "k1\x91\x5c"}) save_sec_rule("研发", key, "慭");
  server.run("insert into SEC_KEY(`Keys`,KEY_Name) values('K3 ','O''Brien')");
  const CString all = "select SEC_KEY.`Keys`,KEY_Name,REMARK from SEC_KEY order by ID";
  MemoryFile file;
  export_sec_file(&file, all);
  EXPECT_THAT(file.written, testing::EndsWith("delete from SEC_KEY where SEC_KEY.`Keys`='K3 '\r\n"
                                              "INSERT INTO SEC_KEY (SEC_KEY.`Keys`, KEY_Name, REMARK) VALUES "
                                              "('K3 ','O'Brien','')\r\n"));
  for (int time = 0; time < 2; ++time) {
    std::istringstream lines(file.written);
    for (std::string line; std::getline(lines, line);) import_sec_file(CString(line));
  }
  EXPECT_THAT(server.rows("select hex(`Keys`),KEY_Name,hex(REMARK) from SEC_KEY"),
              ElementsAre("4B31915C|研发|915C", "6B31915C|研发|915C"));
  const auto failed = logged("CCreateKeyDlg::LeadSecRule  mysql_real_query error:You have");
  EXPECT_THAT(take_log(), ElementsAre(failed, failed));

  const std::size_t two_lines = file.written.find("delete", 1);
  MemoryFile full;
  full.limit = two_lines;
  export_sec_file(&full, all);
  EXPECT_EQ(full.written, file.written.substr(0, two_lines));
  for (const char* broken : {"select 1 from nothing", "select KEY_Name from SEC_KEY"}) export_sec_file(&full, broken);
  export_sec_file(nullptr, all);
  import_sec_file("select 1 from SEC_KEY; select 2");
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb::test
