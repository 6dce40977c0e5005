#include <gmock/gmock.h>

#include <functional>

#include "consoledb/audit.h"
#include "platform/local_time.h"
#include "tests/support/list_text.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using test::rows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// One kind of list, filled by a query of the columns r0 to r14.
struct Kind {
  const char* name;
  std::function<void(CListCtrl*, int max, const char* sql)> fill;
  const char* stem;
  const char* shown;     ///< of the row 7,1,…,14
  const char* of_nulls;  ///< of a row of nulls but for its ID; null where one of them is a number
  bool has_own_limit = true;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

/// Fillers that take no limit, or take it last.
auto without_max(void (*fill)(CListCtrl*, const char*) noexcept) {
  return [fill](CListCtrl* list, int /*max*/, const char* sql) { fill(list, sql); };
}
void fill_software(CListCtrl* list, int max, const char* sql) { set_list_softinf(list, sql, max); }

const Kind kinds[] = {
    {"fileop", without_max(set_list_fileop_bysql), "CFileOpListView::Init()", "1|移动操作|3|4", nullptr, false},
    {"print", without_max(set_list_printaudit), "CPrintListView::Init()", "1|2|3|5|4|6", "|||||", false},
    {"screen", without_max(set_list_scrrcdaudit), "CScreenRecordListView::Init()", "1|||4", "|||", false},
    {"hard", without_max(set_list_hardinf), "CHardListView::Init()", "1|2|3|4|5|6|7|8|9|10|11|12|13|14",
     "|||||||||||||", false},
    {"hardchg", without_max(set_list_hardchg), "CHardWarnListView::Init()", "1|2|3|4", "|||", false},
    {"runs", without_max(set_list_apprunaudit), "CRunProListView::Init()", "1|2|0点4分|0点5分|6", nullptr, false},
    {"software", fill_software, "CSoftWareListView::Init()", "1|2|3", "||"},
    {"web", set_list_webaudit_max, "CGetURLListView::Init()", "1|2|3", "||"},
    {"mail", set_list_emailaudit_max, "CMailInfoListView::Init()", "1|2|发送|3|4|5", "||发送|||", false},
    {"softchg", set_list_softchg, "CSoftWarnListView::Init()", "1|卸载软件|3|4", "|卸载软件||"},
    {"offline", set_list_clt_offlinercd, "CRecordClientWarnView::Init(int nType)", "1|2|3|4", "|||"},
    {"connection", set_list_connwarn, "CConnectWarnListView::Init()", "1|2|     ", nullptr},
    {"guard", set_list_proguardwarn, "CProGuardWarnListView::Init()", "1|2|3", "||"},
    {"arp", set_list_arpwarn, "CArpWarnListView::Init()", "1|2|3|4", "|||"},
    {"switchin", set_list_pcswitchin, "CArpFindWarnListView::Init()", "1|2|3|相同不再报警|5", "|||相同不再报警|"},
    {"operations", set_list_adminoplog, "CRecordInfoAccountView::Init(int nType)", "1|2|3|4", "|||"},
    {"operations_filter", filter_adminoplog, "CRecordInfoAccountView::OnMenuitSeclect()", "1|2|3|4", "|||"},
    {"logons", set_list_adminlogonlog, "CRecordInfoAccountLGView::Init(int nType)", "1|操作员 |3|4", nullptr},
    {"logons_filter", filter_adminlogonlog, "CRecordInfoAccountLGView::OnMenuitSeclect(int nType)", "1|操作员 |3|4",
     nullptr},
};

class RecordLists : public test::SessionTest {
 protected:
  static ui::MemoryList list_of(std::size_t columns) { return ui::MemoryList(std::vector<CString>(columns)); }
  static void log_on_as(int id, int type) {
    get_global_initdb()->accountId = id;
    get_global_initdb()->accountType = type;
  }
};

class EveryRecordList : public RecordLists, public testing::WithParamInterface<Kind> {
 protected:
  void fill(const std::string& sql, int max = 10) {
    list.DeleteAllItems();
    kind.fill(&list, max, sql.c_str());
  }
  const Kind& kind = GetParam();
  ui::MemoryList list = list_of(1 + static_cast<std::size_t>(std::ranges::count(std::string(kind.shown), '|')));
};

TEST_P(EveryRecordList, ShowsItsColumnsAndKeepsItsLimit) {
  fill("select 7,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_THAT(rows(list), ElementsAre(std::string(kind.shown) + "#7"));
  kind.fill(&list, 10, "select 8,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(list.GetItemCount(), kind.name == std::string("fileop") ? 1 : 2);

  const std::string many = "select seq,0,0,0,0,0,0,0,0,0,0,0,0,0,0 from seq_1_to_1500";
  const int usual = 1002;
  for (const auto& [max, shown] : {std::pair{10, 12}, {0, 2}, {-1, 1}, {-5, 1}, {2147483647, 1500}}) {
    fill(many, max);
    EXPECT_EQ(list.GetItemCount(), kind.has_own_limit ? shown : usual) << max;
    EXPECT_EQ(list.GetItemData(list.GetItemCount() - 1), 1);  // the first row of the query stands last
  }
  EXPECT_EQ(list.redraw().suspensions(), 0);
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_P(EveryRecordList, AQueryThatDoesNotFitIsLoggedAndLeavesTheSessionUsable) {
  const std::string stem = std::string("Console!") + kind.stem;
  const struct {
    const char* sql;
    std::string line;
  } cases[] = {
      {"selec", stem + "  mysql_real_query error:You have"},
      {"", stem + "  mysql_real_query error:"},
      {"do 1", stem + "  mysql_use_result error:"},
      {"select 1", stem + "   error:"},
      {"select null,1,2,3,4,5,6,7,8,9,10,11,12,13,14", stem + "   error:"},
      {"select 1,1,2,3,4,5,6,7,8,9,10,11,12,13,14; selec", stem + "  mysql_real_query error:You have"},
  };
  for (const auto& bad : cases) {
    fill(bad.sql);
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(bad.line))) << bad.sql;
    EXPECT_TRUE(usable());
  }
  kind.fill(nullptr, 1, "select 1");
  kind.fill(&list, 1, nullptr);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith(stem + "   error:"), StartsWith(stem + "   error:")));

  fill("select 'no number',null,null,null,null,null,null,null,null,null,null,null,null,null,null");
  if (kind.of_nulls != nullptr) {
    EXPECT_THAT(rows(list), ElementsAre(std::string(kind.of_nulls) + "#0"));
  } else {
    EXPECT_THAT(rows(list), IsEmpty());
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(stem + "   error:")));
  }
  fill("select 1,repeat('x',65536),2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(list.GetItemText(0, 0).GetLength(), 65536);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryRecordList, testing::ValuesIn(kinds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RecordLists, CodesAndTimesBecomeTexts) {
  ui::MemoryList list = list_of(5);
  set_list_fileop_bysql(&list, "select seq,'',cast(seq as signed)-1,'','' from seq_0_to_7");
  std::vector<std::string> operations;
  for (int row = 0; row < list.GetItemCount(); ++row) operations.emplace_back(list.GetItemText(row, 1).view());
  EXPECT_THAT(operations,
              ElementsAre("未知", "重命名", "直接删除", "删除到回收站", "移动操作", "复制操作", "新建操作", "未知"));
  list.DeleteAllItems();
  set_list_scrrcdaudit(
      &list,
      "select 1,'','2026-1-2 9:5:7','2026-01-02 23:59:59.5','' union select 2,'','no time','2026-1-2 25:0:0',''");
  EXPECT_THAT(rows(list), ElementsAre("||||#2", "|09:05:07|23:59:59||#1"));
  list.DeleteAllItems();
  set_list_softchg(&list, 9, "select 1,'','1','','' union select 2,'','1 ','',''");
  set_list_pcswitchin(&list, 9, "select 3,'','','','0','' union select 4,'','','','00',''");
  EXPECT_THAT(rows(list), ElementsAre("|||相同不再报警|#4", "|||发现继续报警|#3", "|卸载软件|||#2", "|安装软件|||#1"));
}

TEST_F(RecordLists, OwnLogsAndClientsAreRestrictedExceptByTheFilters) {
  add_client({.hdid = 1, .department = 1, .user = "甲"});
  add_client({.hdid = 2, .department = 2, .user = "乙"});
  server.run(
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(7,2);"
      "insert into QD_RemoveWarn_ClientLeave(HDID,SysAccount,IP,nTime) "
      "values(1,'s','i','2026-1-1'),(2,'','','2026-1-2');"
      "insert into QD_RemoveRecord_AdminOp(AccountID) values(7),(8);"
      "insert into QD_RemoveRecord_AccountLog(AccountID) values(7),(8),(8)");
  const char* operations = "Select ID,AccountID,OpType,OpObject,nTime from QD_RemoveRecord_AdminOp where ID>0";
  const char* logons = "Select ID,AccountID,7,IP,nTime from QD_RemoveRecord_AccountLog where ID>0";
  const char* offline =
      "Select QD_RemoveWarn_ClientLeave.id,UserName,SysAccount,QD_RemoveWarn_ClientLeave.IP,nTime from "
      "QD_RemoveWarn_ClientLeave,QD_client_Info where QD_RemoveWarn_ClientLeave.HDID=QD_client_Info.HDID";
  const auto count = [&](void (*fill)(CListCtrl*, int, const char*) noexcept, const char* sql) {
    ui::MemoryList list = list_of(4);
    fill(&list, 10, sql);
    return list.GetItemCount();
  };
  for (const int type : {1, 6}) {
    log_on_as(7, type);
    const bool all = type == 1;
    EXPECT_EQ(count(set_list_adminoplog, operations), all ? 2 : 1);
    EXPECT_EQ(count(set_list_adminlogonlog, logons), all ? 3 : 1);
    EXPECT_EQ(count(set_list_clt_offlinercd, offline), all ? 2 : 1);
    EXPECT_EQ(count(filter_adminoplog, operations), 2);
    EXPECT_EQ(count(filter_adminlogonlog, logons), 3);
    EXPECT_EQ(count(filter_clt_offlinercd, ""), 2);
  }
  ui::MemoryList list = list_of(4);
  filter_clt_offlinercd(&list, 10, " and QD_client_Info.HDID=1");
  EXPECT_EQ(list.GetItemText(0, 0), "甲");
  EXPECT_EQ(list.GetItemText(0, 3), "2026-01-01 00:00:00");
  EXPECT_THAT(take_log(), IsEmpty());
  list.DeleteAllItems();
  server.run("insert into QD_RemoveWarn_ClientLeave(HDID) select 1 from seq_1_to_9");
  filter_clt_offlinercd(&list, 3, " and SysAccount='' order by id");
  EXPECT_EQ(list.GetItemCount(), 5);
  EXPECT_EQ(list.GetItemText(4, 0), "乙");  // the first of the query stands last
  filter_clt_offlinercd(&list, 10, " nonsense");
  filter_clt_offlinercd(&list, 10, nullptr);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!CRecordClientWarnView::OnMenuitSeclect()  mysql_real_query error:"),
                          StartsWith("Console!CRecordClientWarnView::OnMenuitSeclect()   error:")));
}

/// A list that does something when its second row is inserted.
struct InterruptedList : ui::MemoryList {
  explicit InterruptedList(std::function<void()> what)
      : MemoryList(std::vector<CString>(3)), interrupt(std::move(what)) {}
  int InsertItem(int row, const char* text) override {
    if (GetItemCount() == 1) interrupt();
    return MemoryList::InsertItem(row, text);
  }
  std::function<void()> interrupt;
};

TEST_F(RecordLists, WhatHappensInTheMiddleOfAFillIsTold) {
  alter_schema("insert into QD_Get_Web(ID) values(1),(2),(3)");
  InterruptedList dropped([&] { server.run("drop table QD_Get_Web"); });
  set_list_webaudit_max(&dropped, 10, "select ID,'','','' from QD_Get_Web");
  EXPECT_EQ(dropped.GetItemCount(), 3);
  EXPECT_THAT(take_log(), IsEmpty());

  InterruptedList killed([&] { server.kill_module_connections(); });
  set_list_webaudit_max(&killed, 1'000'000, "select seq,repeat('x',1000),'','' from seq_1_to_100000");
  EXPECT_LT(killed.GetItemCount(), 100'000);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!CGetURLListView::Init()  mysql_use_result error:Lost connection")));
  EXPECT_TRUE(usable());
}

int now_minute = 0;
platform::LocalTime now() { return {2026, 1, 2, now_minute / 60, now_minute % 60, 0, 0}; }

TEST_F(RecordLists, RunsThatAreNoLongerReportedAreCorrected) {
  platform::replace_local_clock(now);
  server.run(
      "insert into QD_Get_Programe(ID,State,StartTime,EndTime) values(1,1,480,600),(2,0,480,600),(3,9,480,1439)");
  const char* sql = "select ID,'','',State,StartTime,EndTime,'' from QD_Get_Programe order by ID";
  ui::MemoryList list = list_of(5);
  const auto ends_at = [&](int minute) {
    now_minute = minute;
    list.DeleteAllItems();
    set_list_apprunaudit(&list, sql);
    std::string ends;
    for (int row = 2; row >= 0; --row) ends += std::string(list.GetItemText(row, 3).view()) + ";";
    return ends + server.value("select group_concat(State order by ID) from QD_Get_Programe");
  };
  EXPECT_EQ(ends_at(602), "正在运行;10点0分;正在运行;1,0,9");
  EXPECT_EQ(list.GetItemText(0, 2), "8点0分");
  EXPECT_EQ(ends_at(603), "10点0分;10点0分;正在运行;0,0,9");

  server.run("insert into QD_Get_Programe(ID,State,EndTime) select 1000+seq,1,0 from seq_1_to_300");
  now_minute = 700;
  set_list_apprunaudit(&list, sql);
  EXPECT_EQ(server.value("select count(*) from QD_Get_Programe where State=1"), "44");
  set_list_apprunaudit(&list, "select 0,'','',1,0,0,'' union select 1299,'','',1,0,0,''");  // an ID of 0 ends the list
  EXPECT_EQ(server.value("select count(*) from QD_Get_Programe where State=1"), "44");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop table QD_Get_Programe");
  set_list_apprunaudit(&list, "select 1,'','',1,0,0,'' union select 2,'','',1,0,0,''");
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CRunProListView::Init()0  mysql_real_query error:Table"),
                                      StartsWith("Console!CRunProListView::Init()0  mysql_real_query error:Table")));
}

TEST_F(RecordLists, DeletingRunsOneStatementAndLogsItsFailure) {
  const struct {
    const char* table;
    void (*remove)(int) noexcept;
    const char* line;
  } cases[] = {
      {"QD_Get_FileOp", del_fileop_byid, "del_fileop_byid  "},
      {"QD_Get_Programe", del_apprunaudit_byid, "CRunProListView::OnMenuDelete()    "},
      {"QD_Get_Print", del_printaudit_byid, "CPrintListView::OnMenuDelete()   "},
      {"QD_Get_Web", del_webaudit_byid, "CGetURLListView::OnMenuDelete()  "},
      {"QD_Get_eMail", del_emailaudit_byid, "CMailInfoListView::OnMenuDelete()  "},
      {"QD_client_HDInfo", del_hardwareinf_byid, "CHardListView::OnMenuDelete()   "},
      {"QD_client_HDInfoWarn", del_hardchg_byid, "CHardWarnListView::OnMenuDelete()   "},
      {"QD_client_SoftWarn", del_softchg_byid, "CSoftWarnListView::OnMenuDelete()   "},
      {"QD_RemoveWarn_ClientLeave", del_clt_offlinercd, "CRecordClientWarnView::OnMenuDelete()    "},
      {"QD_client_ConnectWarn", del_connwarn_byid, "CConnectWarnListView::OnMenuDelete()  "},
      {"QD_client_ProGuardWarn", del_proguardwarn_byid, "CProGuardWarnListView::OnMenuDelete()    "},
      {"QD_client_ArpWarn", del_arpwarn_byid, "CArpWarnListView::OnMenuDelete()   "},
      {"QD_client_ARPWarn_in", del_pcswitchin_byid, "CArpFindWarnListView::OnMenuDelete()   "},
      {"QD_RemoveRecord_AccountLog", del_adminlogonlog_byid, "CRecordInfoAccountLGView::OnMenuDelete()    "},
  };
  alter_schema("select 1");
  for (const auto& one : cases) {
    const std::string table = one.table;
    server.run("insert into " + table + "(ID) values(1),(2)");
    for (int time = 0; time < 2; ++time) one.remove(1);
    EXPECT_THAT(server.rows("select ID from " + table), ElementsAre("2"));
    EXPECT_THAT(take_log(), IsEmpty());
    server.run("drop table " + table);
    one.remove(2);
    EXPECT_THAT(take_log(),
                ElementsAre(StartsWith(std::string("Console!") + one.line + "mysql_real_query error:Table")));
  }
}

TEST_F(RecordLists, DeletingASoftwareDeletesItsChangesOnTheClient) {
  server.run(
      "insert into QD_client_SoftInfo(ID,HDID,SoftName) values(1,5,'a'),(2,5,'O''Reilly');"
      "insert into QD_client_SoftWarn(ID,HDID,SoftName) values(1,5,'a'),(2,5,'b'),(3,6,'a'),(4,5,'O''Reilly')");
  start_statement_log();
  del_softinf_byid(1);
  EXPECT_THAT(statements(), ElementsAre("select HDID,SoftName from QD_client_SoftInfo where ID=1",
                                        "delete from QD_client_SoftInfo where ID=1",
                                        "delete  from QD_client_SoftWarn where HDID=5 and SoftName ='a'"));
  EXPECT_THAT(server.rows("select ID from QD_client_SoftWarn order by ID"), ElementsAre("2", "3", "4"));
  EXPECT_THAT(take_log(), IsEmpty());
  del_softinf_byid(2);  // a name that would end its own quotes
  EXPECT_EQ(server.value("select count(*) from QD_client_SoftWarn"), "3");
  const std::string stem = "Console!CSoftWareListView::OnMenuDelete()";
  EXPECT_THAT(take_log(), ElementsAre(StartsWith(stem + " 2 mysql_real_query error:")));
  alter_schema("drop table QD_client_SoftInfo, QD_client_SoftWarn");
  del_softinf_byid(2);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith(stem + "  mysql_real_query error:Table"),
                                      StartsWith(stem + "  1mysql_real_query error:Table"),
                                      StartsWith(stem + " 2 mysql_real_query error:Table")));
}

TEST_F(RecordLists, IsolationIsOrderedShownAndOrderedAgain) {
  server.run("insert into QD_client_ConnectWarn(ID,HDID,Target) values(1,5,'t'),(2,6,'u')");
  const auto shown = [&] {
    ui::MemoryList list = list_of(3);
    set_list_connwarn(&list, 9, "select ID,Target,'',HDID from QD_client_ConnectWarn order by ID");
    return rows(list);
  };
  EXPECT_EQ(get_connwarn_hdid_byid(1), 5);
  EXPECT_EQ(get_connwarn_hdid_byid(9), 0);
  update_conn_plc_status(5);
  EXPECT_THAT(shown(), ElementsAre("u||     #2", "t||已下发隔离#1"));
  server.run("insert into QD_Policy_Isoalation(HDID) values(5),(6); update QD_Policy_Isoalation set nState=2");
  EXPECT_EQ(is_conn_enable(5), 0);
  update_conn_plc_status(5);
  update_conn_plc_status(0);  // what a warning that is gone leads to
  EXPECT_THAT(server.rows("select HDID,nState from QD_Policy_Isoalation order by ID"),
              ElementsAre("5|0", "5|0", "6|2", "0|0"));

  server.run("insert into QD_client_ARPWarn_in(ID,deal) values(1,0),(2,7)");
  EXPECT_EQ(set_pcswitchin_sameno(1, 7), 0);
  EXPECT_EQ(server.value("select group_concat(deal order by ID) from QD_client_ARPWarn_in"), "1,7");
  EXPECT_EQ(set_pcswitchin_sameno(1, 0), 0);
  EXPECT_EQ(server.value("select group_concat(deal order by ID) from QD_client_ARPWarn_in"), "0,7");
  EXPECT_THAT(take_log(), IsEmpty());

  alter_schema("drop table QD_Policy_Isoalation, QD_client_ARPWarn_in");
  EXPECT_THAT(shown(), ElementsAre("u||     #2", "t||     #1"));
  update_conn_plc_status(5);
  EXPECT_NE(set_pcswitchin_sameno(1, 0), 0);
  alter_schema("drop table QD_client_ConnectWarn");
  EXPECT_EQ(get_connwarn_hdid_byid(1), 0);
  const std::string asked = "Console!CConnectWarnListView::IsEnable(int nHDID) mysql_real_query error:Table";
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith(asked), StartsWith(asked),
                          StartsWith("Console!CConnectWarnListView::OnMenuGeli()   mysql_real_query error:Table"),
                          StartsWith("CArpFindWarnListView::OnMenuFindNo()   mysql_real_query error:Table"),
                          StartsWith("Console!CConnectWarnListView::OnMenuGeli() mysql_real_query error:Table")));
}

}  // namespace
}  // namespace consoledb
