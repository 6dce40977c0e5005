/// @file
/// What people ask of views and actions: pages of records, conditions, hostile texts, failures.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "tests/console/request_test.h"

namespace consoledb::console {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Requests = RequestTest;

TEST_F(Requests, RecordsComeNewestFirstPageByPage) {
  add_client({7, 1, 1, "user"});
  std::string rows;
  for (int id = 1; id <= 1'010; ++id) {  // ten of each second
    rows += (id > 1 ? "," : "") + std::string("(") + std::to_string(id) + ",7,from_unixtime(1700000000+" +
            std::to_string(id / 10) + "))";
  }
  server.run("insert into QD_Get_FileOp(ID,HDID,nTime) values" + rows);
  server.run("insert into QD_RemoveRecord_AdminOp(ID,AccountID,nTime) select ID,1,'2026-1-2 3:4:5' from QD_Get_FileOp");

  for (const char* view : {"audit files", "audit operations"}) {
    const Page newest = shown(view, {});
    ASSERT_EQ(newest.table->rows.size(), 1000U) << view;
    EXPECT_EQ(cells(newest, "id").front(), "1010");
    EXPECT_EQ(cells(shown(view, {{"older-than", {newest.older}}}), "id"),
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    const Page few = shown(view, {{"limit", {"3"}}, {"count", {"yes"}}});
    EXPECT_THAT(cells(few, "id"), ElementsAre("1010", "1009", "1008"));
    EXPECT_EQ(few.count->rows, 1010);
    EXPECT_THAT(cells(shown(view, {{"limit", {"2"}}, {"older-than", {few.older}}}), "id"), ElementsAre("1007", "1006"));
    const Page sorted = shown(view, {{"limit", {"3"}}, {"sort", {"id"}}});
    EXPECT_THAT(cells(sorted, "id"), ElementsAre("1", "2", "3"));
    server.run("insert into QD_Get_FileOp(ID,HDID,nTime) values(2000,7,'2000-1-1')");
    EXPECT_THAT(cells(shown(view, {{"limit", {"2"}}, {"sort", {"id"}}, {"older-than", {sorted.older}}}), "id"),
                ElementsAre("4", "5"));
    server.run("delete from QD_Get_FileOp where ID=2000");
    const Page exported = shown(view, {{"limit", {"3"}}, {"export", {"all.csv"}}, {"overwrite", {"1"}}});
    EXPECT_EQ(exported.notes.at(0).en, "rows written: 1010, to all.csv");
    EXPECT_THAT(read_file("all.csv"), AllOf(HasSubstr("\r\n1010,"), HasSubstr("\r\n1,20")));
  }
  for (const char* position :
       {"x", "1", "20260230000000.1", "2026010100000a.1", "20260101240000.1", "20260101000000.1 or 1=1"}) {
    EXPECT_THAT(failure_of("audit files", {{"older-than", {position}}}), HasSubstr("no ")) << position;
  }
}

TEST_F(Requests, AConditionComparesAColumnWithAValueAndIsNothingElse) {
  run("insert into QD_client_Info(HDID,DepNameID,UserName,IP) values(1,1,'a%b','10.0.0.9'),(2,1,'a_b','10.0.0.10'),"
      "(3,1,'慭',''),(4,1,'O''Brien','9.255.0.1'),(5,1,'\\\\','x')");
  server.run(
      "insert into QD_client_ArpWarn(ID,HDID,SourceIP,nTime) select HDID,HDID,IP,'2026-01-31 08:30:00'+interval "
      "HDID day from QD_client_Info");
  server.run(
      "insert into QD_client_ArpWarn(ID,HDID,SourceIP,nTime) values(9,9,'y','2026-01-01')");  // its client is gone
  const struct {
    std::string condition;
    std::string ids;
  } cases[] = {
      {"user~%", "1"},
      {"user~_", "2"},
      {"user!~b", "5 3 9"},
      {"user=慭", "3"},
      {"user~慭", "3"},
      {"user=O'Brien", "4"},
      {"user~'", "4"},
      {"user=\\", "5"},
      {"user=1) or (1=1", ""},
      {"user=\"; --", ""},
      {"hdid>=4", "5 4 9"},
      {"user=9", "9"},
      {"department!=d", "9"},
      {"hdid!=4", "5 3 2 1 9"},
      {"source>10.0.0.9", "2"},
      {"source<10.0.0.9", "4"},
      {"source=x", "5"},
      {"time=2026-02-02", "2"},
      {"time>2026-02-03", "5 4"},
      {"time<=2026-02-02", "2 1 9"},
      {"time<2026-02-02 08:30", "1 9"},
      {"department=d", "5 4 3 2 1"},
  };
  for (const auto& [condition, ids] : cases) {
    std::string found;
    for (const std::string& id : cells(shown("audit arp", {{"where", {condition}}}), "id")) {
      found += (found.empty() ? "" : " ") + id;
    }
    EXPECT_EQ(found, ids) << condition;
  }
  EXPECT_THAT(cells(shown("audit arp", {{"sort", {"source"}}}), "id"), ElementsAre("3", "5", "9", "4", "1", "2"));
  for (const char* condition : {"user", "user=\x1b", "user=☃", "hdid=01", "hdid=1 or 1", "source>x", "time=2026-2-2",
                                "time=2026-02-02 25:00", "nothing=1", "=1", ""}) {
    EXPECT_NE(failure_of("audit arp", {{"where", {condition}}}), "none") << condition;
  }
}

TEST_F(Requests, ATypedTextIsStoredAsItIsOrRefused) {
  for (const char* mode : {"", "NO_BACKSLASH_ESCAPES"}) {
    alter_server("set global sql_mode='STRICT_TRANS_TABLES," + std::string(mode) + "'", "set global sql_mode=default");
    server.kill_module_connections();
    for (const char* name : {"O'Brien", "a\\", "\\'", "'; --", "慭", "%s_%", "=1"}) {
      EXPECT_EQ(done("rename-department", {{"department", {"1"}}, {"name", {name}}}), "done") << name;
      EXPECT_EQ(value("select DepName from QD_sys_DepartMent"), name);
      EXPECT_EQ(value("select OpObject from QD_RemoveRecord_AdminOp order by ID desc limit 1"), name);
    }
  }
  const std::string before = value("select DepName from QD_sys_DepartMent");
  for (const char* name : {"☃", "a\nb", "\x1b[2J", "\xff", ""}) {
    EXPECT_NE(done("rename-department", {{"department", {"1"}}, {"name", {name}}}), "done") << name;
  }
  EXPECT_EQ(value("select DepName from QD_sys_DepartMent"), before);
}

TEST_F(Requests, WhatIsNotGivenStaysByteForByte) {
  add_client({7, 1, 1, "user"});
  for (const char* name : {"AAA1", "915C", "5C27", "A2A15C"}) {  // the first is a character of the user's own
    server.run("update QD_client_Info set UserName=x'" + std::string(name) + "'");
    EXPECT_EQ(done("edit-client", {{"client", {"7"}}, {"remark", {name}}}), "done");
    EXPECT_EQ(value("select hex(UserName) from QD_client_Info where CliRemark='" + std::string(name) + "'"), name);
  }
}

TEST_F(Requests, WhatIsAskedBeforeALossNamesWhatIsLost) {
  add_client({7, 1, 1, "{}"});
  const Form form = session.form(*find_action("delete-clients"), {{"client", {"7"}}});
  EXPECT_THAT(form.confirmations.at(0).en, HasSubstr("the client 7 \"{}\" ("));
}

TEST_F(Requests, AnExportTouchesNoOtherFile) {
  const std::filesystem::path folder = "exported";
  std::filesystem::create_directories(folder / "taken.csv");
  std::ofstream(folder / "list.csv.unfinished") << "mine";
  const auto exported = [&](const std::string& name) {
    return failure_of("clients", {{"export", {(folder / name).string()}}, {"overwrite", {"1"}}});
  };
  EXPECT_EQ(exported("list.csv"), "none");
  EXPECT_THAT(exported("taken.csv"), HasSubstr("cannot be written: "));
  testing::internal::CaptureStderr();
  EXPECT_THAT(exported("none/list.xlsx"), HasSubstr("cannot be written: "));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(exported(std::string(300, 'x') + ".csv"), HasSubstr("cannot be written"));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  EXPECT_THAT(names, ElementsAre("list.csv", "list.csv.unfinished", "taken.csv"));
  std::filesystem::remove_all(folder);
}

TEST_F(Requests, WhatClientsReportDoesNothingOnATerminal) {
  add_client({7, 1, 1, "a\x1b[2J\tb\r\nc"});
  EXPECT_EQ(std::get<std::string>(shown("client", {{"client", {"7"}}}).fields.at(2).value), "a\uFFFD[2J b  c");
  EXPECT_EQ(shown("tree", {}).tree->items.at(1).text, "a\uFFFD[2J b  c");
  server.run("insert into QD_Get_Chat(HDID,tool,RemoveName,ChatContent) values(7,'QQ','p','x\x1b]0;y\x07\nz')");
  EXPECT_THAT(*shown("chat", {{"client", {"7"}}}).text, HasSubstr("x\uFFFD]0;y\uFFFD\nz\n"));
}

TEST_F(Requests, AFailureTellsTheLinesOfThisProcess) {
  alter_schema("drop table QD_Get_Web");
  const Shown shown = session.show(*find_view("audit web"), {}, Language::english);
  EXPECT_THAT(shown.failures, ElementsAre(AllOf(HasSubstr("CGetURLListView"), HasSubstr("doesn't exist"))));
  EXPECT_THAT(done("delete-records web", {{"record", {"1"}}}), AllOf(HasSubstr("no record 1"), HasSubstr("\n  ")));
  alter_schema("rename table QD_Policy_RemoveDev to gone");
  add_client({7, 1, 1, "user"});
  EXPECT_THAT(done("delete-clients", {{"client", {"7"}}}), AllOf(HasSubstr("not done whole"), HasSubstr("\n  ")));
}

TEST_F(Requests, SeveralTargetsHaveAResultEachAndCanBeStoppedBetween) {
  for (const int hdid : {1, 2, 3}) add_client({hdid, 1, 1, "user"});
  EXPECT_THAT(done("move-clients", {{"client", {"1", "2", "9"}}, {"department", {"1"}}}), HasSubstr("no client 9"));
  Work work = session.start(*find_action("delete-clients"), {{"client", {"1", "2", "3"}}});
  EXPECT_TRUE(work.step());
  EXPECT_EQ(std::get<int>(shown("tree", {}).fields.at(0).value), 2);
  server.run("delete from QD_client_Info where HDID=2");
  EXPECT_TRUE(work.step());
  EXPECT_FALSE(work.results().at(1).done);
  EXPECT_EQ(server.value("select HDID from QD_client_Info"), "3");
}

TEST_F(Requests, ConsolesTakeTurnsWhereALookComesBeforeAChange) {
  auto other = std::make_unique<test::Administrator>();
  other->run("do get_lock('QDsoftdb.console.accounts',0)");
  std::jthread console([&](const std::stop_token& stop) {
    while (!stop.stop_requested() && server.rows("select 1 from information_schema.processlist where "
                                                 "state='User lock'") == std::vector<std::string>()) {
    }
    other->run("insert into QDsoftdb.QD_sys_AccountMan(ID,Name) values(9,'wang')");
    other.reset();  // its end frees the lock
  });
  EXPECT_THAT(done("new-account", {{"name", {"wang"}}, {"password", {"x"}}, {"role", {"auditor"}}}),
              HasSubstr("of this name"));
}

TEST_F(Requests, NetworkSettingsThatAreNotAppliedYetStayOrdered) {
  const struct {
    Given given;
    std::string told;  ///< "done", or of the failure
    std::string row;
  } cases[] = {
      {{{"dns", {"automatic"}}}, "nothing differs", "pc 0|1 0|0 0|1 0 0"},
      {{{"address", {"192.168.1.1"}}}, "the network mask is none", "pc 0|1 0|0 0|1 0 0"},
      {{{"addressing", {"fixed"}}}, "a fixed address", "pc 0|1 0|0 0|1 0 0"},
      {{{"dns", {"automatic"}}, {"dns1", {"1.2.3.4"}}}, "dns1 goes with the fixed", "pc 0|1 0|0 0|1 0 0"},
      {{{"client", {"7", "8"}}, {"name", {"x"}}}, "one client's", "pc 0|1 0|0 0|1 0 0"},
      {{{"client", {"8"}}, {"name", {"x"}}}, "8 has no network settings", "pc 0|1 0|0 0|1 0 0"},
      {{{"name", {"it's 慭\\"}}, {"restart", {"yes"}}}, "done", "it's 慭\\ 1|1 0|0 0|1 0 1"},
      {{{"address", {"192.168.1.1"}}, {"mask", {"255.255.255.0"}}}, "done", "it's 慭\\ 1|0 1|-1062731519 1|1 0 1"},
      {{{"dns1", {"1.2.3.4"}}}, "done", "it's 慭\\ 1|0 1|-1062731519 1|0 1 1"},
  };
  add_client({7, 1, 1, "user"});
  add_client({8, 1, 1, "user"});
  run("insert into QD_client_NetSet(HDID,PcName) values(7,'pc')");
  for (const auto& [given, told, row] : cases) {
    Given whole = given;
    whole.insert({"client", {"7"}});
    EXPECT_THAT(done("set-network", whole), HasSubstr(told));
    EXPECT_EQ(value("select concat(PcName,' ',ChangedName),concat(IPAuto,' ',ChangedIPA),concat(IP,' ',ChangedIP),"
                    "concat(DNSAuto,' ',ChangedDnsAuto,' ',Reboot) from QD_client_NetSet"),
              row);
  }
}

TEST_F(Requests, AFileIsSentAnewToThoseThatHaveNotReceivedIt) {
  add_department(2, "below", 1);
  add_client({1, 1, 1, "one"});
  add_client({2, 2, 1, "", "two"});
  add_client({3, 2, 1, "three"});
  add_client({4, 2, 1, "gone"});
  const Given given = {
      {"file", {"D:\\慭\\it's 100%.exe"}}, {"to", {"3", "1"}},     {"department", {"1"}},   {"action", {"run"}},
      {"parameters", {"/f 'x' 慭"}},       {"message", {"a\\'b"}}, {"save-to", {"D:\\慭"}}, {"open-folder", {"yes"}}};
  EXPECT_EQ(done("dispatch", given), "done");
  EXPECT_THAT(done("dispatch", given), HasSubstr("sent already: dispatch "));
  const std::string stored =
      "select FileName,FilePatch,OpType,bTip,TipMess,szParam,bOpenPath,bSave,szSavePath,group_concat(UID order by UID) "
      "from QD_Policy_Dispatch_FILE_TASK T,QD_Policy_Dispatch_FILE_ITEM where TaskID=T.ID group by T.ID";
  const std::string task = "it's 100%.exe|D:\\慭\\it's 100%.exe|2|1|a\\'b|/f 'x' 慭|1|1|D:\\慭\\|";
  EXPECT_EQ(value(stored), task + "1,2,3,4");

  server.run(
      "update QD_Policy_Dispatch_FILE_ITEM set bRec=1 where UID=1; delete from QD_client_Info where HDID=4;"
      "update QD_client_Info set DepNameID=99 where HDID=3");
  const auto id = [&] { return value("select ID from QD_Policy_Dispatch_FILE_TASK"); };
  EXPECT_THAT(cells(shown("dispatch", {{"dispatch", {id()}}}), "user"), ElementsAre("two", "one", "three", ""));
  EXPECT_THAT(cells(shown("dispatch", {{"dispatch", {id()}}, {"missing", {"yes"}}}), "hdid"),
              ElementsAre("2", "3", "4"));
  EXPECT_THAT(session.form(*find_action("resend-dispatch"), {{"dispatch", {id()}}}).confirmations.at(0).en,
              HasSubstr("2 two, 3 three; what is known of the other 2 "));
  EXPECT_EQ(done("resend-dispatch", {{"dispatch", {id()}}}), "done");
  EXPECT_EQ(value(stored), task + "2,3");

  alter_schema(
      "create trigger refuse before insert on QD_Policy_Dispatch_FILE_ITEM for each row if new.UID=3 then "
      "signal sqlstate '45000' set message_text='refused'; end if");
  EXPECT_THAT(
      done("resend-dispatch", {{"dispatch", {id()}}}),
      AllOf(HasSubstr("for 1 clients of 2"), HasSubstr("\nmessage: a\\'b\n"), HasSubstr("2 two, 3 three\n"),
            HasSubstr("consoledb do dispatch 'D:\\慭\\it'\\''s 100%.exe' --name 'it'\\''s 100%.exe' --action run "
                      "--parameters '/f '\\''x'\\'' 慭' --message 'a\\'\\''b' --save-to 'D:\\慭\\' --save "
                      "--open-folder --to 2 --to 3\n"),
            HasSubstr("refused")));
  EXPECT_EQ(value("select group_concat(OpType order by ID) from QD_RemoveRecord_AdminOp"),
            "分发文件,重新分发文件,重新分发文件");
  server.run("update QD_Policy_Dispatch_FILE_ITEM set bRec=1");
  EXPECT_THAT(done("resend-dispatch", {{"dispatch", {id()}}}), HasSubstr("no client has still"));
  EXPECT_THAT(done("dispatch", {{"file", {"D:\\"}}, {"to", {"1"}}}), HasSubstr("name of a file"));
  EXPECT_THAT(done("dispatch", {{"file", {std::string(65536, 'x')}}, {"to", {"1"}}}), HasSubstr("512 characters"));
  alter_server("set global sql_mode='NO_BACKSLASH_ESCAPES'", "set global sql_mode=default");
  server.kill_module_connections();
  EXPECT_THAT(done("dispatch", {{"file", {"D:\\x"}}, {"to", {"1"}}}), HasSubstr("NO_BACKSLASH_ESCAPES"));
}

TEST_F(Requests, WhatWouldLockOutOrLoseIsRefused) {
  server.run(
      "insert into QD_sys_AccountMan(ID,Name,Pass,Type) values(1,'a','p',1),(2,'b','p',2);"
      "insert into QD_sys_AccountMan_Power(AccountID,DepID) with recursive n(i) as (select 1 union select i+1 "
      "from n where i<101) select 2,i from n");
  add_department(2, "below", 1);
  const struct {
    const char* action;
    Given given;
    const char* failure;
  } cases[] = {
      {"delete-accounts", {{"account", {"1"}}}, "logged on"},
      {"edit-account", {{"account", {"1"}}, {"role", {"auditor"}}}, "one administrator"},
      {"edit-account", {{"account", {"2"}}, {"name", {"c"}}}, "more than 100"},
      {"new-account", {{"name", {"b"}}, {"password", {"x"}}, {"role", {"auditor"}}}, "of this name"},
      {"move-departments", {{"department", {"1"}}, {"below", {"2"}}}, "below itself"},
      {"rename-department", {{"department", {"9"}}, {"name", {"x"}}}, "no department 9"},
      {"delete-levels", {{"level", {"1"}}}, "no security level 1"},
      {"set-cleanup", {{"kind", {"files"}}, {"days", {"-1"}}}, "not between"},
  };
  for (const auto& [action, given, failure] : cases) EXPECT_THAT(done(action, given), HasSubstr(failure)) << action;
  EXPECT_EQ(done("delete-accounts", {{"account", {"2"}}}), "done");
  EXPECT_EQ(server.value("select count(*) from QD_sys_AccountMan_Power"), "0");
}

}  // namespace
}  // namespace consoledb::console
