#include <ctime>

#include "consoledb/policy.h"
#include "platform/local_time.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class Devices : public ExportTest {
 protected:
  ui::MemoryList list{std::vector<CString>(8)};
};

TEST_F(Devices, AreRegisteredEditedShownAndDeleted) {
  EXPECT_EQ(save_reg_inf(0, 1, 2, 3, 2048, 2, "U盘", "备注", "key1"), 1);
  EXPECT_EQ(save_reg_inf(0, 4, 5, 6, -1, 3, "O''Reilly", "慭", "key2"), 1);
  const std::string id = server.value("select min(ID) from QD_Policy_RemoveReg");
  const int first = std::stoi(id);
  EXPECT_EQ(save_reg_inf(first, 7, 8, 9, 16, 1, "新名", "新", "key3"), 1);
  EXPECT_THAT(server.rows("select DevName,DepID,SecLevels,LeaderID,DevKey,DevSize,Remark,DevLevels from "
                          "QD_Policy_RemoveReg order by ID"),
              ElementsAre("新名|7|8|9|key3|16|新|1", "O'Reilly|4|5|6|key2|-1|慭|3"));
  update_qd_plc_rmvreg("再名", "再", 10, 0, 11, first);

  int department = -1, level = -1, leader = -1;
  CString name = "kept", remark;
  EXPECT_EQ(get_qd_rmvreg_clt_inf(-1, &department, &level, &leader, &name, &remark), 1);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(get_qd_rmvreg_clt_inf(first, &department, &level, &leader, &name, &remark), 1);
  EXPECT_THAT((std::vector{department, level, leader}), ElementsAre(11, 0, 10));
  EXPECT_THAT((std::vector{name, remark}), ElementsAre("再名", "再"));

  list.InsertItem(0, "last");
  init_udisk_policy_inf(&list,
                        "select ID-ID+DevLevels,DevName,DevKey,'',DevSize,DevLevels,Remark,DepID from "
                        "QD_Policy_RemoveReg union select 2,'','','',0,2,'','' union select 9,'','','',0,1,'','' "
                        "order by 1");
  EXPECT_THAT(rows(list), ElementsAre("9||||0 MB|B类||#9", "3|O'Reilly|key2||4294967295 MB||慭|4#3", "2||||0 MB|高||#2",
                                      "0|再名|key3||16 MB|A类|再|11#0", "last|||||||#0"));
  EXPECT_EQ(del_udisk_plc_inf(first), 1);
  EXPECT_THAT(server.rows("select DevKey from QD_Policy_RemoveReg"), ElementsAre("key2"));
}

/// Notes what it is given.
struct Records : ClientRightsArray {
  void Add(const ClientRights& r) override {
    CString line;
    line.Format("%d|%s|%s|%d%d%d%d%d|%d", r.id, r.user.GetString(), r.device.GetString(), r.create, r.read, r.write,
                r.rename, r.del, static_cast<int>(r.data));
    lines.emplace_back(line.GetString());
  }
  std::vector<std::string> lines;
};

TEST_F(Devices, RightsStayMarkedDeletedUntilTheyAreSavedAgain) {
  add_client({.hdid = 5, .department = 1, .user = "甲"});
  server.run(
      "insert into QD_Policy_RemoveReg(ID,DevName) values(1,'U盘'),(2,'硬盘');"
      "insert into QD_Policy_RemoveDev(ID,HDID,DevID,RegCreat,RegWrite,pState) values(11,5,1,1,1,1),(12,5,2,0,0,0),"
      "(13,6,1,0,0,0)");
  const auto shown = [] {
    Records records;
    EXPECT_EQ(set_list_usr_diskplc(5, &records), 1);
    return records.lines;
  };
  EXPECT_THAT(shown(), ElementsAre("11|甲|U盘|10100|11", "12|甲|硬盘|00000|12"));
  del_udisk_use_plc_byid(11);
  EXPECT_THAT(shown(), ElementsAre("12|甲|硬盘|00000|12"));
  EXPECT_EQ(server.value("select pState from QD_Policy_RemoveDev where ID=11"), "2");
  EXPECT_EQ(save_udisk_use_plc_byid(0, 1, 0, 1, 1, 11), 1);
  EXPECT_EQ(server.value("select pState from QD_Policy_RemoveDev where ID=11"), "0");
  del_udisk_plc_inf(2);
  EXPECT_THAT(shown(), ElementsAre("11|甲|U盘|01011|11"));
  EXPECT_EQ(server.value("select count(*) from QD_Policy_RemoveDev"), "3");
}

platform::LocalTime new_year() { return {2026, 1, 5, 12, 0, 0, 0}; }

TEST_F(Devices, TodaysUseIsThatOfTheAccountsClients) {
  platform::replace_local_clock(new_year);
  add_department(1, "总部", 0);
  add_department(2, "研发", 1);
  add_client({.hdid = 5, .department = 1, .user = "甲"});
  add_client({.hdid = 6, .department = 2, .user = "乙"});
  server.run(
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(7,2);"
      "insert into QD_RemoveRecord_DevLog(ID,HDID,DevName,SysAccount,nTime) values(1,5,'U盘','s','2026-1-4 23:59:59'),"
      "(2,5,'U盘','s','2026-1-5'),(3,6,'硬盘','t','2026-1-5 23:59:59'),(4,6,'硬盘','t','2026-1-6')");
  const std::string first = "总部|甲|U盘|s|2026-01-05 00:00:00|||#2";
  const std::string second = "研发|乙|硬盘|t|2026-01-05 23:59:59|||#3";
  const char* other = "select HDID,'','','','','' from QD_client_Info where HDID>0";
  const struct {
    int type;
    const char* sql;
    std::vector<std::string> rows;
  } cases[] = {
      {1, "", {second, first}}, {6, "", {second}}, {1, other, {"|||||||#6", "|||||||#5"}}, {6, other, {"|||||||#6"}}};
  for (const auto& c : cases) {
    log_on_as(7, c.type);
    init_list_udisk_uselog(&list, c.sql);
    EXPECT_EQ(rows(list), c.rows) << c.type << c.sql;
  }
  filter_udisk_use_log(&list, other);
  EXPECT_THAT(rows(list), ElementsAre("|||||||#6", "|||||||#5", "|||||||#6"));
  EXPECT_THAT((std::vector{strhdid_to_name("6"), strhdid_to_name("7")}), ElementsAre("乙", ""));
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_EQ(strhdid_to_name("6 or 1"), "");
  EXPECT_THAT(take_log(), ElementsAre(logged("CPieBarPicDlg::HDIDtoName  mysql_real_query error:a value")));
}

TEST_F(Devices, PickersAppendAndSelect) {
  add_department(1, "总部", 0);
  add_department(2, "研发", 1);
  add_client({.hdid = 5, .department = 1, .user = "甲"});
  add_client({.hdid = 6, .department = 2, .user = "乙"});
  server.run(
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(7,2);"
      "insert into QD_sys_Leader(ID,Name) values(1,'赵'),(2,'钱'); insert into QD_sys_SecLevel(ID,SecLevel) "
      "values(3,'低')");
  log_on_as(7, 2);
  const struct {
    std::function<void(CComboBox*)> fill;
    std::vector<std::string> entries;
  } cases[] = {
      {set_combo_leader_all, {"1#1", "2#2"}},
      {[](CComboBox* combo) { set_combo_leader_byid(combo, 2); }, {"赵#1", "钱#2*"}},
      {set_combo_dep_all, {"总部#1", "研发#2"}},
      {[](CComboBox* combo) { set_combo_dep_byid(combo, 1); }, {"总部#1*", "研发#2"}},
      {set_combo_seclevel_all, {"低#3"}},
      {[](CComboBox* combo) { set_combo_seclevel_byid(combo, 3); }, {"低#3*"}},
      {set_cb_udisk_dep_all, {"研发#2"}},
      {set_cb_dep_by_accounttype, {"研发#2"}},
      {[](CComboBox* combo) { set_cb_usr_bydepid(combo, 1); }, {"甲#5"}},
      {set_cb_usr_by_accounttype, {"乙#6"}},
  };
  for (const auto& c : cases) {
    ui::MemoryCombo combo;
    combo.AddString("first");
    c.fill(&combo);
    std::vector<std::string> expected{"first#0"};
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    EXPECT_EQ(rows(combo), expected);
  }
}

}  // namespace
}  // namespace consoledb::test
