#include <functional>

#include "consoledb/audit.h"
#include "platform/local_time.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

/// Fillers that take no limit, or take it last.
auto without_max(void (*fill)(CListCtrl*, const char*) noexcept) {
  return [fill](CListCtrl* list, int /*max*/, const char* sql) { fill(list, sql); };
}
void fill_software(CListCtrl* list, int max, const char* sql) { set_list_softinf(list, sql, max); }

/// One kind of list, filled by a query of the columns r0 to r14.
const struct Kind {
  std::function<void(CListCtrl*, int max, const char* sql)> fill;
  const char* where;
  std::string shown;  ///< of the row 7,1,…,14
  bool has_own_limit = true;
} kinds[] = {
    {without_max(set_list_fileop_bysql), "CFileOpListView::Init()", "1|移动操作|3|4", false},
    {without_max(set_list_printaudit), "CPrintListView::Init()", "1|2|3|5|4|6", false},
    {without_max(set_list_scrrcdaudit), "CScreenRecordListView::Init()", "1|||4", false},
    {without_max(set_list_hardinf), "CHardListView::Init()", "1|2|3|4|5|6|7|8|9|10|11|12|13|14", false},
    {without_max(set_list_hardchg), "CHardWarnListView::Init()", "1|2|3|4", false},
    {without_max(set_list_apprunaudit), "CRunProListView::Init()", "1|2|0点4分|0点5分|6", false},
    {fill_software, "CSoftWareListView::Init()", "1|2|3"},
    {set_list_webaudit_max, "CGetURLListView::Init()", "1|2|3"},
    {set_list_emailaudit_max, "CMailInfoListView::Init()", "1|2|发送|3|4|5", false},
    {set_list_softchg, "CSoftWarnListView::Init()", "1|卸载软件|3|4"},
    {set_list_clt_offlinercd, "CRecordClientWarnView::Init(int nType)", "1|2|3|4"},
    {set_list_connwarn, "CConnectWarnListView::Init()", "1|2|     "},
    {set_list_proguardwarn, "CProGuardWarnListView::Init()", "1|2|3"},
    {set_list_arpwarn, "CArpWarnListView::Init()", "1|2|3|4"},
    {set_list_pcswitchin, "CArpFindWarnListView::Init()", "1|2|3|相同不再报警|5"},
    {set_list_adminoplog, "CRecordInfoAccountView::Init(int nType)", "1|2|3|4"},
    {filter_adminoplog, "CRecordInfoAccountView::OnMenuitSeclect()", "1|2|3|4"},
    {set_list_adminlogonlog, "CRecordInfoAccountLGView::Init(int nType)", "1|操作员 |3|4"},
    {filter_adminlogonlog, "CRecordInfoAccountLGView::OnMenuitSeclect(int nType)", "1|操作员 |3|4"},
};

class RecordLists : public ExportTest {
 protected:
  static ui::MemoryList list_of(std::size_t columns) { return ui::MemoryList(std::vector<CString>(columns)); }
};

TEST_F(RecordLists, EveryKindShowsItsColumnsKeepsItsLimitAndLogsItsFailures) {
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.where);
    ui::MemoryList list = list_of(1 + static_cast<std::size_t>(std::ranges::count(kind.shown, '|')));
    kind.fill(&list, 10, "select 8,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    kind.fill(&list, 10, "select 7,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    const bool empties_list = kind.where == std::string("CFileOpListView::Init()");
    EXPECT_EQ(list.GetItemCount(), empties_list ? 1 : 2);
    EXPECT_EQ(rows(list).front(), kind.shown + "#7");

    list.DeleteAllItems();
    kind.fill(&list, 10, "select seq,0,0,0,0,0,0,0,0,0,0,0,0,0,0 from seq_1_to_1500");
    EXPECT_EQ(list.GetItemCount(), kind.has_own_limit ? 12 : 1002);
    EXPECT_EQ(list.GetItemData(list.GetItemCount() - 1), 1);  // the first row of the query stands last
    EXPECT_THAT(take_log(), IsEmpty());

    kind.fill(&list, 1, "selec");
    kind.fill(&list, 1, "select 1");  // of too few columns
    kind.fill(&list, 1, "select null,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    kind.fill(&list, 1, nullptr);
    kind.fill(nullptr, 1, "select 1");
    const std::string where = kind.where;
    const auto exception = logged(where + "   error:");
    EXPECT_THAT(take_log(), ElementsAre(logged(where + "  mysql_real_query error:You have"), exception, exception,
                                        exception, exception));
    EXPECT_EQ(list.redraw().suspensions(), 0);
  }
  EXPECT_TRUE(usable());
}

TEST_F(RecordLists, TheLimitIsPassedByTwo) {
  for (const auto& [max, shown] : {std::pair{0, 2}, {-1, 1}, {-5, 1}, {2147483647, 1500}}) {
    ui::MemoryList list = list_of(3);
    set_list_webaudit_max(&list, max, "select seq,'','','' from seq_1_to_1500");
    EXPECT_EQ(list.GetItemCount(), shown) << max;
  }
}

TEST_F(RecordLists, CodesAndTimesBecomeTexts) {
  ui::MemoryList list = list_of(5);
  set_list_fileop_bysql(&list, "select 0,'',cast(seq as signed)-1,'','' from seq_0_to_7");
  EXPECT_THAT(rows(list), ElementsAre("|未知|||#0", "|重命名|||#0", "|直接删除|||#0", "|删除到回收站|||#0",
                                      "|移动操作|||#0", "|复制操作|||#0", "|新建操作|||#0", "|未知|||#0"));
  list.DeleteAllItems();
  set_list_scrrcdaudit(
      &list,
      "select 1,'','2026-1-2 9:5:7','2026-01-02 23:59:59.5','' union select 2,'','no time','2026-1-2 25:0:0',''");
  set_list_softchg(&list, 9, "select 3,'','1','','' union select 4,'','1 ','',''");
  set_list_pcswitchin(&list, 9, "select 5,'','','','0','' union select 6,'','','','00',''");
  EXPECT_THAT(rows(list), ElementsAre("|||相同不再报警|#6", "|||发现继续报警|#5", "|卸载软件|||#4", "|安装软件|||#3",
                                      "||||#2", "|09:05:07|23:59:59||#1"));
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
  const char* operations = "select ID,1,2,3,4 from QD_RemoveRecord_AdminOp where ID>0";
  const char* logons = "select ID,1,2,3,4 from QD_RemoveRecord_AccountLog where ID>0";
  const char* clients = "select HDID,1,2,3,4 from QD_client_Info where HDID>0";
  const struct {
    void (*fill)(CListCtrl*, int, const char*) noexcept;
    const char* sql;
    int all, own;
  } cases[] = {{set_list_adminoplog, operations, 2, 1},  {filter_adminoplog, operations, 2, 2},
               {set_list_adminlogonlog, logons, 3, 1},   {filter_adminlogonlog, logons, 3, 3},
               {set_list_clt_offlinercd, clients, 2, 1}, {filter_clt_offlinercd, "", 2, 2}};
  for (const auto& c : cases) {
    for (const bool administrator : {true, false}) {
      log_on_as(7, administrator ? 1 : 6);
      ui::MemoryList list = list_of(4);
      c.fill(&list, 10, c.sql);
      EXPECT_EQ(list.GetItemCount(), administrator ? c.all : c.own) << c.sql;
    }
  }
  ui::MemoryList list = list_of(4);
  filter_clt_offlinercd(&list, -1, " order by id");
  EXPECT_THAT(rows(list), ElementsAre(StartsWith("甲|s|i|2026-01-01 00:00:00#")));
  filter_clt_offlinercd(&list, 10, " nonsense");
  EXPECT_THAT(take_log(), ElementsAre(logged("CRecordClientWarnView::OnMenuitSeclect()  mysql_real_query error:")));
}

int now_minute = 0;
platform::LocalTime now() { return {2026, 1, 2, now_minute / 60, now_minute % 60, 0, 0}; }

TEST_F(RecordLists, RunsThatAreNoLongerReportedAreCorrected) {
  platform::replace_local_clock(now);
  server.run(
      "insert into QD_Get_Programe(ID,State,StartTime,EndTime) values(1,1,480,600),(2,0,480,600),(3,9,480,1439)");
  const char* sql = "select ID,'','',State,StartTime,EndTime,'' from QD_Get_Programe order by ID desc";
  const auto running = [&] {
    return server.value("select group_concat(ID order by ID) from QD_Get_Programe where State");
  };
  ui::MemoryList list = list_of(5);
  const auto filled_at = [&](int minute) {
    now_minute = minute;
    list.DeleteAllItems();
    set_list_apprunaudit(&list, sql);
    return rows(list);
  };
  EXPECT_THAT(filled_at(602), ElementsAre("||8点0分|正在运行|#1", "||8点0分|10点0分|#2", "||8点0分|正在运行|#3"));
  EXPECT_EQ(running(), "1,3");
  EXPECT_THAT(filled_at(603), ElementsAre("||8点0分|10点0分|#1", "||8点0分|10点0分|#2", "||8点0分|正在运行|#3"));
  EXPECT_EQ(running(), "3");

  server.run(
      "update QD_Get_Programe set State=0; insert into QD_Get_Programe(ID,State,EndTime) select 1000+seq,1,0 from "
      "seq_1_to_258");
  set_list_apprunaudit(&list, sql);
  EXPECT_EQ(running(), "1001,1002");  // 256 are corrected at once
  const char* ends_at_the_first = "select 0,'','',1,0,0,'' union select 1001,'','',1,0,0,''";  // by its ID of 0
  set_list_apprunaudit(&list, ends_at_the_first);
  EXPECT_EQ(running(), "1001,1002");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop table QD_Get_Programe");
  set_list_apprunaudit(&list, "select 1,'','',1,0,0,'' union select 2,'','',1,0,0,''");
  const auto line = logged("CRunProListView::Init()0  mysql_real_query error:Table");
  EXPECT_THAT(take_log(), ElementsAre(line, line));
}

TEST_F(RecordLists, DeletingRunsOneStatementAndLogsItsFailure) {
  const struct {
    std::string table;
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
  for (const auto& c : cases) {
    server.run("insert into " + c.table + "(ID) values(1),(2)");
    c.remove(1);
    EXPECT_THAT(server.rows("select ID from " + c.table), ElementsAre("2"));
    EXPECT_THAT(take_log(), IsEmpty());
    alter_schema("drop table " + c.table);
    c.remove(2);
    EXPECT_THAT(take_log(), ElementsAre(logged(c.line + std::string("mysql_real_query error:Table"))));
  }
}

TEST_F(RecordLists, DeletingASoftwareDeletesItsChangesOnTheClient) {
  server.run(
      "insert into QD_client_SoftInfo(ID,HDID,SoftName) values(1,5,'a'),(2,5,'O''Reilly');"
      "insert into QD_client_SoftWarn(ID,HDID,SoftName) values(1,5,'a'),(2,5,'b'),(3,6,'a'),(4,5,'O''Reilly')");
  del_softinf_byid(1);
  EXPECT_THAT(take_log(), IsEmpty());
  del_softinf_byid(2);  // a name that would end its own quotes
  EXPECT_THAT(server.rows("select ID from QD_client_SoftInfo"), IsEmpty());
  EXPECT_THAT(server.rows("select ID from QD_client_SoftWarn order by ID"), ElementsAre("2", "3", "4"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSoftWareListView::OnMenuDelete() 2 mysql_real_query error:")));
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
  server.run("update QD_Policy_Isoalation set nState=1");  // the client has it
  EXPECT_EQ(is_conn_enable(5), 1);
  EXPECT_THAT(shown(), ElementsAre("u||     #2", "t||已下发隔离#1"));
  server.run("insert into QD_Policy_Isoalation(HDID) values(5),(6); update QD_Policy_Isoalation set nState=2");
  EXPECT_EQ(is_conn_enable(5), 0);
  update_conn_plc_status(5);
  update_conn_plc_status(0);  // what a warning that is gone leads to
  EXPECT_THAT(server.rows("select HDID,nState from QD_Policy_Isoalation order by ID"),
              ElementsAre("5|0", "5|0", "6|2", "0|0"));
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop table QD_Policy_Isoalation");
  EXPECT_THAT(shown(), ElementsAre("u||     #2", "t||     #1"));
  EXPECT_THAT(take_log(), SizeIs(2));
}

TEST_F(RecordLists, AComputerSwitchedInIsToldApart) {
  server.run("insert into QD_client_ARPWarn_in(ID,deal) values(1,0),(2,7)");
  for (const int same : {7, 0}) {
    EXPECT_EQ(set_pcswitchin_sameno(1, same), 0);
    EXPECT_THAT(server.rows("select deal from QD_client_ARPWarn_in order by ID"),
                ElementsAre(same != 0 ? "1" : "0", "7"));
  }
  alter_schema("drop table QD_client_ARPWarn_in");
  EXPECT_EQ(set_pcswitchin_sameno(1, 0), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("CArpFindWarnListView::OnMenuFindNo()   mysql_real_query error:Table")));
}

}  // namespace
}  // namespace consoledb::test
