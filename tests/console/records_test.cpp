/// @file
/// Records by the hundred thousand: pages, plans, searches, exports and their clean-up.

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "console/export.h"
#include "tests/console/request_test.h"

namespace consoledb::console {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Records = RequestTest;

/// More records than are sorted and searched as a whole, of 400 clients in 39 departments and of one that is gone;
/// 3,000 of one second. The clients of the last department have none.
class ManyRecords : public RequestTest {
 protected:
  static constexpr int administrator = 1;
  static constexpr int two_departments = 2;
  static constexpr int twenty_departments = 3;
  static constexpr int without_records = 4;

  ManyRecords() {
    server.run(
        "insert into QD_sys_DepartMent(ID,DepName) select seq,concat('d',seq) from seq_2_to_40;"
        "insert into QD_client_Info(HDID,DepNameID,UserName,PcName,IP) select seq,if(seq<=400,1+seq mod 39,40),"
        "concat('u',seq),concat('pc',seq),concat('10.0.',seq div 250,'.',seq mod 250) from seq_1_to_410;"
        "insert into QD_sys_AccountMan(ID,Name,Type) values(1,'a',1),(2,'two',2),(3,'twenty',2),(4,'none',2);"
        "insert into QD_sys_AccountMan_Power(AccountID,DepID) select 3,seq from seq_1_to_20;"
        "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(2,1),(2,2),(4,40);"
        "insert into qd_sys_ClearDb() values();"
        "insert into QD_RemoveRecord_AdminOp(ID,AccountID,OpType,nTime) select seq,1+seq mod 4,'x',"
        "date_format('2026-01-01'+interval seq hour,'%Y-%c-%e %k:%i:%s') from seq_1_to_3000;"
        "analyze table QD_RemoveRecord_AdminOp,QD_client_Info");
    add_records(1, 30'000);
  }

  void add_records(int first, int last) {
    server.run(
        "insert into QD_Get_FileOp(ID,HDID,OpType,FileName,nTime) select seq,if(seq mod 1000=7,500,1+seq mod 400),"
        "seq mod 6,concat('f',seq mod 5000),'2026-01-01'+interval if(seq between 15000 and 18000,15000,seq)*4 minute "
        "from seq_" +
        std::to_string(first) + "_to_" + std::to_string(last) + "; analyze table QD_Get_FileOp");
  }

  static void be(int id) {
    get_global_initdb()->accountId = id;
    get_global_initdb()->accountType = id == administrator ? role::administrator : role::operates;
  }
  /// The records that were shown, page by page.
  std::string pages(const std::string& view, Given given) {
    std::string ids;
    do {
      const Page page = shown(view, given);
      for (const std::string& id : cells(page, "id")) ids += id + " ";
      given["older-than"] = {page.older};
    } while (!given["older-than"][0].empty());
    return ids;
  }
  std::string ids(const std::string& from) {
    std::string all;
    for (const std::string& id : server.rows("select T.ID from " + from)) all += id + " ";
    return all;
  }
};

TEST_F(ManyRecords, PagesHoldEachRecordOnceInItsPlace) {
  server.run(
      "set sql_mode=''; insert into QD_Get_FileOp(ID,HDID,nTime) "
      "values(1000000,8,'0000-00-00'),(999999,8,'0000-00-00')");
  const std::string newest = " order by T.nTime desc,T.ID desc";
  const std::string in_scope =
      "QD_Get_FileOp T join QD_client_Info C on C.HDID=T.HDID join QD_sys_AccountMan_Power P on P.DepID=C.DepNameID "
      "where P.AccountID=";
  const struct {
    int account;
    const char* view;
    Given given;
    std::string expected;
  } cases[] = {
      {administrator,
       "audit files",
       {{"from", {"2026-02-05"}}, {"to", {"2026-02-15"}}},
       ids("QD_Get_FileOp T where nTime>='2026-02-05' and nTime<'2026-02-16'" + newest)},
      {two_departments, "audit files", {}, ids(in_scope + "2" + newest)},
      {twenty_departments,
       "audit files",
       {{"to", {"2026-01-20"}}},
       ids(in_scope + "3 and nTime<'2026-01-21'" + newest)},
      {twenty_departments,
       "audit files",
       {{"search", {"f77"}}, {"from", {"2026-02-10"}}},
       ids(in_scope + "3 and FileName like 'f77%' and nTime>='2026-02-10'" + newest)},
      {without_records, "audit files", {}, ""},
      {twenty_departments, "audit files", {{"where", {"id=77"}}}, ids(in_scope + "3 and T.ID=77")},
      {administrator,
       "audit files",
       {{"client", {"8"}}, {"limit", {"1"}}},
       ids("QD_Get_FileOp T where HDID=8" + newest)},
      {administrator,
       "audit operations",
       {{"to", {"9999-12-31"}}},
       ids("QD_RemoveRecord_AdminOp T where nTime<>'' order by ID desc")},
      {administrator,
       "audit files",
       {{"sort", {"file"}}, {"client", {"7"}}},
       ids("QD_Get_FileOp T where HDID=7 order by FileName,ID desc")},
      {administrator,
       "audit operations",
       {{"from", {"2026-02-01"}}, {"to", {"2026-03-01"}}},
       ids("QD_RemoveRecord_AdminOp T where ID between 744 and 1439 order by ID desc")},
      {two_departments, "audit operations", {}, ids("QD_RemoveRecord_AdminOp T where AccountID=2 order by ID desc")},
  };
  for (const auto& [account, view, given, expected] : cases) {
    be(account);
    EXPECT_EQ(pages(view, given), expected) << account << view;
  }
  be(administrator);
  EXPECT_EQ(cells(shown("audit files", {{"at", {"2026-02-01"}}}), "time").at(0), "2026-02-01 23:56:00");
  EXPECT_THAT(cells(shown("audit operations", {{"at", {"2026-02-01"}}}), "time").at(0),
              testing::StartsWith("2026-2-1 "));
  EXPECT_EQ(cells(shown("audit operations", {{"where", {"time=2026-02-01"}}}), "id").size(), 24U);
}

TEST_F(ManyRecords, WhoseTheyAreIsFoundInAll) {
  const struct {
    Given given;
    const char* count;
  } cases[] = {
      {{{"of", {"u9, PC10;10.0.0.11\n12，u9"}}}, "select count(*) from QD_Get_FileOp where HDID in (9,10,11,12)"},
      {{{"where", {"user=500"}}}, "select count(*) from QD_Get_FileOp where HDID=500"},
      {{{"where", {"user~00"}}}, "select count(*) from QD_Get_FileOp where HDID in (100,200,300,400,500)"},
      {{{"where", {"user=500", "department=d3"}}}, "select 0"},
      {{{"where", {"department=d3"}}},
       "select count(*) from QD_Get_FileOp T join QD_client_Info C using(HDID) where DepNameID=3"},
      {{{"where", {"user!=500"}}, {"from", {"2026-03-01"}}},
       "select count(*) from QD_Get_FileOp where HDID<>500 and nTime>='2026-03-01'"},
      {{{"where", {"id=77"}}}, "select 1"},
      {{{"search", {"delete"}}, {"to", {"2026-01-05"}}},
       "select count(*) from QD_Get_FileOp where OpType=4 and nTime<'2026-01-06'"},
  };
  for (const auto& [given, count] : cases) {
    Given counted = given;
    counted["count"] = {"yes"};
    EXPECT_EQ(std::to_string(shown("audit files", counted).count->rows), server.value(count)) << count;
  }
  EXPECT_EQ(shown("audit files", {{"of", {"u9,u9999"}}}).notes.at(0).en, "there are no such clients: u9999");
  server.run("update QD_client_Info set DepNameID=40 where HDID=9");
  be(without_records);
  EXPECT_THAT(failure_of("audit files", {{"of", {"u8"}}}), HasSubstr("there is no client u8"));
  EXPECT_THAT(failure_of("audit files", {{"of", {" ,\n"}}}), HasSubstr("no clients are given"));
  EXPECT_EQ(shown("audit files", {{"count", {"yes"}}}).count->rows, 75);  // of the one that moved
}

TEST_F(ManyRecords, BeyondAHundredThousandTheAnswerAsksForAPeriod) {
  add_records(30'001, 120'000);
  const Page sorted = shown("audit files", {{"sort", {"file"}}, {"count", {"yes"}}, {"limit", {"1"}}});
  EXPECT_THAT(cells(sorted, "id"), ElementsAre("120000"));
  EXPECT_THAT(sorted.notes.at(0).en, HasSubstr("name a period"));
  EXPECT_TRUE(sorted.count->or_more);
  EXPECT_EQ(sorted.count->rows, 100'000);

  server.run("update QD_Get_FileOp set FileName='rare' where ID in (1,110000)");
  const Page found = shown("audit files", {{"search", {"rare"}}});
  EXPECT_THAT(cells(found, "id"), ElementsAre("110000"));
  EXPECT_THAT(found.notes.at(0).en, HasSubstr("were searched"));
  EXPECT_THAT(cells(shown("audit files", {{"search", {"rare"}}, {"older-than", {found.older}}}), "id"),
              ElementsAre("1"));

  const auto search = session.begin(*find_view("audit files"), {{"search", {"rare"}}}, Language::english);
  while (search->step() && search->progress().rows == 0) {
  }
  const Shown stopped = search->take();
  EXPECT_THAT(cells(stopped.page, "id"), ElementsAre("110000"));
  EXPECT_EQ(shown("audit files", {{"search", {"rare"}}, {"export", {"rare.csv"}}}).notes.back().en,
            "rows written: 2, to rare.csv");
}

/// No plan reads a record table whole: each is found by a range of an index, or row by row.
TEST_F(ManyRecords, NoQueryReadsATableWhole) {
  server.run(
      "update qd_sys_ClearDb set nFileOp=datediff(curdate(),'2026-01-12'),nAdminOp=nFileOp,nChat=30,nFileDis=30,"
      "nBackUp=30,nPrint=30");
  start_statement_log();
  for (const int account : {administrator, two_departments, twenty_departments, without_records}) {
    be(account);
    for (const Given& given : std::initializer_list<Given>{
             {},
             {{"older-than", {"20260211160000.16000"}}},
             {{"at", {"2026-02-10"}}},
             {{"from", {"2026-02-10"}}, {"to", {"2026-02-11"}}, {"count", {"yes"}}, {"sort", {"user"}}},
             {{"search", {"f77"}}, {"count", {"yes"}}},
             {{"where", {"user~u", "id>5"}}, {"from", {"2026-03-01"}}},
             {{"export", {"all.csv"}}, {"overwrite", {"yes"}}, {"to", {"2026-01-03"}}}}) {
      shown("audit files", given);
    }
    for (const Given& given : std::initializer_list<Given>{{}, {{"from", {"2026-02-10"}}}, {{"older-than", {"700"}}}}) {
      shown("audit operations", given);
    }
  }
  be(administrator);
  for (const char* view : {"audit files", "audit operations"}) {
    failure_of(view, {{"where", {"id=77"}}});
  }
  session.form(*find_action("clean-up"), {});
  EXPECT_EQ(done("clean-up", {}), "done");
  const std::vector<std::string> sent = statements();
  int explained = 0;
  for (const std::string& statement : sent) {
    const bool is_of_records = statement.find("QD_Get_FileOp") != std::string::npos ||
                               statement.find("QD_RemoveRecord_AdminOp") != std::string::npos;
    if (!is_of_records || statement.starts_with("insert")) continue;
    ++explained;
    for (const std::string& plan : server.rows("explain " + statement)) {
      const bool is_bounded = statement.find("limit") != std::string::npos;
      const bool is_record_table = plan.find("|T|") != std::string::npos || plan.find("qd_") != std::string::npos;
      const bool is_whole =
          plan.find("|ALL|") != std::string::npos || (!is_bounded && plan.find("|index|") != std::string::npos);
      EXPECT_FALSE(is_record_table && is_whole) << plan << "\n" << statement.substr(0, 2000);
    }
  }
  EXPECT_GT(explained, 100);
}

TEST_F(Records, WhatIsOlderThanItsSettingIsDeletedOnceAndNothingElse) {
  const auto left = [&] {
    std::string counts;
    for (const char* table :
         {"QD_Get_FileOp", "QD_RemoveRecord_AdminOp", "QD_Get_Chat", "QD_Get_Print", "QD_Get_Print_File",
          "QD_Policy_Dispatch_FILE_TASK", "QD_Policy_Dispatch_FILE_ITEM", "QD_client_HDInfo", "QD_Get_Web"}) {
      counts += server.value("select count(*) from " + std::string(table)) + " ";
    }
    return counts;
  };
  // A record a day, the oldest 59 days old; the operations with one whose clock ran ahead and one without a time.
  for (const char* columns :
       {"QD_Get_FileOp(ID,nTime)", "QD_Get_Chat(ID,DataTime)", "QD_Get_Print(ID,nTime)",
        "QD_Policy_Dispatch_FILE_TASK(ID,DateTime)", "QD_client_HDInfo(ID,nTime)", "QD_Get_Web(ID,nTime)"}) {
    server.run("insert into " + std::string(columns) + " select seq,curdate()-interval seq-1 day from seq_1_to_60");
  }
  server.run(
      "insert into QD_RemoveRecord_AdminOp(ID,nTime) select seq,date_format(curdate()-interval 60-seq day,'%Y-%c-%e "
      "%k:%i:%s') "
      "from seq_1_to_60; update QD_RemoveRecord_AdminOp set nTime='2099-1-1 0:0:0' where ID=3; "
      "update QD_RemoveRecord_AdminOp set nTime='' where ID=5;"
      "insert into QD_Get_Print_File(ProjectID) select seq from seq_1_to_60;"
      "insert into QD_Policy_Dispatch_FILE_ITEM(TaskID) select seq from seq_1_to_60;"
      "insert into QD_Get_FileOp(nTime) select '2020-01-01' from seq_1_to_1500;"  // of one second
      "insert into QD_Get_Chat(DataTime) values('');"                             // without a time
      "insert into qd_sys_ClearDb() values();"
      "update qd_sys_ClearDb set nFileOp=30,nAdminOp=30,nChat=10,nPrint=50,nFileDis=50,nHD=1,nSeg=1,nInet=1");
  const Form form = session.form(*find_action("clean-up"), {});
  EXPECT_THAT(form.confirmations.at(0).en,
              AllOf(HasSubstr("file operations: before "), HasSubstr(", 1529"), Not(HasSubstr("web"))));
  EXPECT_THAT(done("clean-up", {{"kind", {"web"}}}), HasSubstr("web visits: all are kept"));

  Work stopped = session.start(*find_action("clean-up"), {{"kind", {"files"}}});
  while (stopped.step() && stopped.progress()->rows == 0) {
  }
  ASSERT_TRUE(stopped.progress());
  EXPECT_EQ(stopped.progress()->rows, 1000);
  EXPECT_EQ(left(), "560 61 61 60 60 60 60 60 60 ");
  Work work = session.start(*find_action("clean-up"), {});
  while (work.step()) {
  }
  EXPECT_TRUE(work.results().at(0).done) << work.results().at(0).failure.en;
  EXPECT_THAT(work.results().at(0).told.en, AllOf(HasSubstr("file operations: 529 deleted"), HasSubstr("chats: 49")));
  EXPECT_EQ(left(), "31 35 12 51 51 51 51 60 60 ");
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AdminOp where OpType<>''"), "2");
  EXPECT_EQ(session.form(*find_action("clean-up"), {}).confirmations.at(0).en,
            "no records are older than they are kept");
  EXPECT_EQ(done("clean-up", {}), "done");
  EXPECT_EQ(left(), "31 36 12 51 51 51 51 60 60 ");
  alter_schema("drop table QD_Get_Chat");
  EXPECT_THAT(done("clean-up", {}), HasSubstr("doesn't exist"));
}

/// A disk that is full is stood for by a limit on a file's size.
TEST_F(Records, AnExportThatCannotBeWrittenLeavesNothing) {
  server.run("insert into QD_Get_FileOp(FileName) select repeat(seq,50) from seq_1_to_4000");
  std::filesystem::create_directory("exported");
  std::ofstream("exported/kept.csv") << "kept";
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit small{.rlim_cur = 200'000, .rlim_max = before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  for (const char* path : {"exported/kept.csv", "exported/list.xlsx"}) {
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string failure = failure_of("audit files", {{"export", {path}}, {"overwrite", {"yes"}}});
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_THAT(failure, HasSubstr("cannot be written"));
  }
  session.begin(*find_view("audit files"), {{"export", {"exported/stopped.xlsx"}}}, Language::english)->step();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("exported"), {}), 1);
  EXPECT_EQ(read_file("exported/kept.csv"), "kept");
  std::filesystem::remove_all("exported");
}

}  // namespace
}  // namespace consoledb::console
