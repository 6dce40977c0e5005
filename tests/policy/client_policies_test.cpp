/// @file
/// The policies that check lists show: of a client, a department, a department with all below it.

#include <array>

#include "consoledb/policy.h"
#include "tests/support/check_list_text.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class ClientPolicies : public ExportTest {
 protected:
  ClientPolicies() {
    add_department(1, "一", 0);
    add_department(2, "二", 1);
    add_department(3, "三", 1);
    add_department(4, "四", 2);
    for (const auto& [hdid, department, user] :
         {std::tuple(14, 4, "丁"), {11, 1, "甲"}, {13, 3, "丙"}, {12, 2, "乙"}, {15, 1, "戊"}})
      add_client({.hdid = hdid, .department = department, .user = user});
  }
  ~ClientPolicies() override { EXPECT_TRUE(usable()); }

  ui::MemoryCheckList list;
};

TEST_F(ClientPolicies, AnAuditPolicyIsSavedWhereThereIsSomethingToSave) {
  const auto saved = [&] {
    return server.rows(
        "select HDID,FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat,iState from QD_Policy_Record order by HDID");
  };
  set_record_plc(11, 0, 0, 0, 0, 0, 0, 0);
  set_record_plc(12, 2147483647, 0, 0, 0, 0, 0, 1);
  set_record_plc(13, -1, 0, 1, 0, 0, 0, 0);  // adds up to nothing
  EXPECT_THAT(saved(), ElementsAre("12|2147483647|0|0|0|0|0|1|0"));
  server.run("update QD_Policy_Record set iState=1");
  set_record_plc(12, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_THAT(saved(), ElementsAre("12|0|0|0|0|0|0|0|0"));
  set_record_plc(12, 1, 2, 3, 4, 5, 6, 7);
  std::array<int, 7> n{};
  const auto read = [&](int hdid) { return get_record_plc(hdid, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6]); };
  EXPECT_EQ(read(12), 1);
  EXPECT_EQ(read(11), 0);
  EXPECT_THAT(n, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ClientPolicies, AuditPoliciesOfDepartmentsAreShownInTheirOrder) {
  server.run("insert into QD_Policy_Record(HDID,FileOp,Chat) values(11,1,0),(14,0,-2)");
  const std::string none = "|-监控|-监控|-监控|-监控|-监控|-监控|-监控#";
  const std::string first = "甲|+监控|-监控|-监控|-监控|-监控|-监控|-监控#11";
  const std::string last = "丁|-监控|-监控|-监控|-监控|-监控|-监控|+监控#14";
  show_dep_audit_plc(&list, 11);
  EXPECT_THAT(rows(list, 8), ElementsAre(first));
  list.DeleteAllItems();
  show_childdep_audit_plc(&list, 1);
  EXPECT_THAT(rows(list, 8), ElementsAre("戊" + none + "15", first));
  list.DeleteAllItems();
  start_statement_log();
  get_deps(&list, 1);
  EXPECT_THAT(statements(), SizeIs(4 + 4 + 5));
  EXPECT_THAT(rows(list, 8), ElementsAre("丙" + none + "13", last, "乙" + none + "12", "戊" + none + "15", first));
}

TEST_F(ClientPolicies, TheModeIsAllDevicesOrRegisteredOnes) {
  EXPECT_EQ(set_antivirus_state(11, 0), 0);
  EXPECT_EQ(set_antivirus_state(11, 2), 0);
  EXPECT_EQ(get_antivirus_state(11), -1);
  EXPECT_EQ(set_antivirus_state(11, 1), 1);
  server.run("insert into QD_Policy_RemoveSet(HDID,nState) values(12,1),(13,2),(14,5)");
  const std::string expected[] = {"-名|戊|使用注册设备#15", "名|丁|#14", "-名|丙|使用注册设备#13",
                                  "+名|乙|使用所有设备#12", "+名|甲|使用所有设备#11"};
  set_xlist_usr_plc(&list, "名", "select HDID,UserName from QD_client_Info order by HDID");
  EXPECT_THAT(rows(list, 3), testing::ElementsAreArray(expected));
  for (const auto& [checked, state] : {std::pair(0, 2), {2, 0}, {1, 0}}) {
    EXPECT_EQ(set_antivirus_state(14, checked), 1);
    EXPECT_EQ(get_antivirus_state(14), state);
  }
}

TEST_F(ClientPolicies, ModesOfDepartmentsAreShownUnderTheirNames) {
  set_xlist_child_dep_plc(&list, 1, "名");
  EXPECT_THAT(rows(list, 2), ElementsAre("-名|戊#15", "-名|甲#11"));
  list.DeleteAllItems();
  server.run("update QD_sys_DepartMent set ParentsDepID=4 where ID=1");  // a ring
  get_deps_plc(&list, 1, "名");
  EXPECT_THAT(rows(list, 2), ElementsAre("-三|丙#13", "-四|丁#14", "-二|乙#12", "-名|戊#15", "-名|甲#11"));
}

TEST_F(ClientPolicies, RightsOfADepartmentAreShownWithOrWithoutThoseBelow) {
  server.run(
      "insert into QD_Policy_RemoveReg(ID,DevName) values(1,'U盘');"
      "insert into QD_Policy_RemoveDev(ID,HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) values"
      "(21,11,1,1,0,1,0,1,0),(22,14,1,0,1,0,1,0,1),(23,13,1,0,0,0,0,0,0),(24,12,1,1,1,1,1,1,2),(25,12,9,1,1,1,1,1,0)");
  const std::string own = "名|甲|U盘|+|-|+|-|+#21";
  show_dep_plc_recursion(&list, "名", 1, 0);
  EXPECT_THAT(rows(list, 8), ElementsAre(own));
  list.DeleteAllItems();
  show_dep_plc_recursion(&list, "名", 1, -1);
  EXPECT_THAT(rows(list, 8), ElementsAre("三|丙|U盘|-|-|-|-|-#23", "四|丁|U盘|-|+|-|+|-#22", own));
}

TEST_F(ClientPolicies, WhatFailsEndsItsDepartmentAlone) {
  struct Failing : ui::MemoryCheckList {
    int InsertItem(int row, const char* text) override {
      return CString(text) == refused ? throw std::runtime_error("refused") : MemoryCheckList::InsertItem(row, text);
    }
    CString refused;
  } failing;
  failing.refused = "甲";
  get_deps(&failing, 1);
  EXPECT_THAT(rows(failing, 1), ElementsAre("丙#13", "丁#14", "乙#12"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CRecordPolicyForm::ShowChildDepPolicy(int nDep)   error:")));
  show_dep_audit_plc(&failing, 11);
  EXPECT_THAT(take_log(), ElementsAre(logged("show_dep_audit_plc   error:")));
  failing.refused = "名";
  show_dep_plc_recursion(&failing, "名", 1, 1);
  EXPECT_THAT(take_log(), IsEmpty()) << "it has no rights";

  // The departments below 2, its clients and the policy of 13 cannot be read.
  alter_schema(
      "create function refuse(number int,refused int) returns int deterministic begin if number=refused then signal "
      "sqlstate '45000' set message_text='refused'; end if; return number; end;"
      "rename table QD_client_Info to c,QD_Policy_Record to p,QD_sys_DepartMent to d;"
      "create view QD_client_Info as select refuse(HDID,12) as HDID,UserName,DepNameID from c;"
      "create view QD_Policy_Record as select HDID,refuse(FileOp,9) as "
      "FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat "
      "from p;"
      "create view QD_sys_DepartMent as select refuse(ID,4) as ID,DepName,ParentsDepID from d;"
      "insert into p(HDID,FileOp) values(11,1),(13,9),(15,1)");
  get_deps(&list, 1);
  EXPECT_THAT(rows(list, 2), ElementsAre("丙|-监控#13", "戊|+监控#15", "甲|+监控#11"));
  EXPECT_THAT(take_log(), ElementsAre(logged("get_deps(int nDep)  mysql_"),
                                      logged("CRecordPolicyForm::ShowChildDepPolicy(int nDep)  mysql_"),
                                      logged("get_record_plc  mysql_")));

  // Those beside 2 cannot be read to the end, so 2 itself is not entered.
  alter_schema("create or replace view QD_sys_DepartMent as select refuse(ID,3) as ID,DepName,ParentsDepID from d");
  list.DeleteAllItems();
  get_deps(&list, 1);
  EXPECT_THAT(rows(list, 1), ElementsAre("戊#15", "甲#11"));
  server.run(
      "insert into QD_Policy_RemoveReg(ID) values(1); insert into QD_Policy_RemoveDev(ID,HDID,DevID) "
      "values(21,11,1),(22,14,1)");
  list.DeleteAllItems();
  show_dep_plc_recursion(&list, "名", 4, 0);
  show_dep_plc_recursion(&list, "名", 1, 1);
  EXPECT_THAT(rows(list, 2), ElementsAre("名|甲#21", "名|丁#22"));
  EXPECT_THAT(take_log(), SizeIs(2));
}

}  // namespace
}  // namespace consoledb::test
