#include "consoledb/session.h"

#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "session/numbers.h"
#include "session/query.h"
#include "tests/support/silent_server.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using test::ServerTest;
using test::SessionTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Connecting : public ServerTest {
 protected:
  static std::string stored_and_read_back(const char* name) {
    session::execute("Write mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s'", name);
    session::Rows rows = session::query(session::aux_db(), "Read ", "select DepName from QD_sys_DepartMent");
    for (const session::Row& row : rows) return row.text(0);
    return "";
  }
};

TEST_F(Connecting, OpensBothConnectionsInGbkAndKeepsTheLogin) {
  init_database_server(nullptr, "");
  start_statement_log();
  write_file("QDSet.ini", "[DataServer]\r\nDip=10.0.0.9\r\nPort=" + std::to_string(get_database_svr_port()) + "\r\n");
  EXPECT_EQ(connect(), 1);
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_THAT(statements(), ElementsAre("SET NAMES gbk", "SET NAMES gbk", "set names 'gbk'", "set names 'gbk'",
                                        "select @@lower_case_table_names"));
  EXPECT_EQ(get_database_ip(), "127.0.0.1");
  EXPECT_EQ(get_global_initdb()->host, "127.0.0.1");
  EXPECT_EQ(get_global_initdb()->port, get_database_svr_port());
}

TEST_F(Connecting, ASecondCallChangesNothing) {
  init_database_server(nullptr, "");
  ASSERT_EQ(connect(), 1);
  start_statement_log();
  init_database_server(nullptr, "another caption");
  EXPECT_EQ(connect_batabase_server("192.0.2.1", "nobody", "nothing", 1), 1);
  EXPECT_THAT(statements(), IsEmpty());
  EXPECT_EQ(get_global_initdb()->host, "127.0.0.1");
  EXPECT_EQ(get_global_initdb()->account, "moraAdmin");
  EXPECT_EQ(get_database_ip(), "127.0.0.1");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, AFailureIsLoggedAndTheNextTrySpeaksGbk) {
  init_database_server(nullptr, "");
  const std::string line = "Console!connect_batabase_server  mysql_real_connect:";
  EXPECT_EQ(connect("wrong"), 0);
  EXPECT_THAT(take_log(), ElementsAre(AllOf(StartsWith(line + "Access denied for user"), HasSubstr(",GetLastError:"))));
  EXPECT_EQ(connect_batabase_server("127.0.0.1", "moraAdmin", "ka47mp", test::closed_port()), 0);
  EXPECT_THAT(take_log(), ElementsAre(AllOf(StartsWith(line + "Can't connect"), HasSubstr(",GetLastError:1"))));
  EXPECT_EQ(connect("ka47mp", "no-such-host.invalid"), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith(line + "Unknown server host")));
  EXPECT_EQ(connect("it's \\ 64 KB"), 0);
  EXPECT_EQ(connect(std::string(65536, 'x').c_str()), 0);
  EXPECT_EQ(take_log().size(), 2U);
  EXPECT_EQ(get_global_initdb()->password, "ka47mp");

  EXPECT_EQ(connect(), 1);
  add_department(1, "", 0);
  EXPECT_EQ(stored_and_read_back("镕"), "镕");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, AMissingDatabaseIsAFailure) {
  alter_schema("drop database QDsoftdb");
  init_database_server(nullptr, "");
  EXPECT_EQ(connect(), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:")));
}

TEST_F(Connecting, OnlyTheSecondConnectionFails) {
  alter_server("alter user moraAdmin@'127.0.0.1' with max_user_connections 1",
               "alter user moraAdmin@'127.0.0.1' with max_user_connections 0");
  write_file("QDSet.ini", "[DataServer]\r\nDip=10.0.0.9\r\nPort=" + std::to_string(get_database_svr_port()) + "\r\n");
  get_global_initdb()->host = "old";
  init_database_server(nullptr, "");
  EXPECT_EQ(connect(), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:,GetLastError:")));
  EXPECT_EQ(get_global_initdb()->host, "old");
  EXPECT_EQ(get_database_ip(), "10.0.0.9");

  // The main connection works, in GBK; look-ups on the other one fail.
  add_department(7, "", 0);
  session::execute("Write mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s'", "慭");
  EXPECT_EQ(server.value("select DepName from QD_sys_DepartMent"), "慭");
  int online = 5;
  int total = 5;
  get_dep_usr_num(7, &online, &total);
  EXPECT_EQ(online + total, 10);
  EXPECT_THAT(take_log(),
              ElementsAre("Console!CClientTreeCtrl::GetDepUserNum1  mysql_real_query error:Server has gone away"));
}

TEST_F(Connecting, BothConnectionsComeBackInGbk) {
  init_database_server(nullptr, "");
  ASSERT_EQ(connect(), 1);
  add_department(1, "", 0);
  server.kill_module_connections();
  EXPECT_EQ(stored_and_read_back("镕"), "镕");
  EXPECT_EQ(stored_and_read_back("慭"), "慭");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, AFailedConnectLosesNothing) {
  init_database_server(nullptr, "");
  ASSERT_EQ(connect("ka47mp", "localhost"), 1);  // by host and port, not by a local socket
  alter_server("alter user moraAdmin@'127.0.0.1' account lock", "alter user moraAdmin@'127.0.0.1' account unlock");
  server.kill_module_connections();
  EXPECT_EQ(get_client_num(), 0);
  EXPECT_EQ(connect(), 0);
  server.run("alter user moraAdmin@'127.0.0.1' account unlock");
  take_log();
  add_department(1, "", 0);
  EXPECT_EQ(stored_and_read_back("镕"), "镕");
  server.kill_module_connections();
  EXPECT_EQ(stored_and_read_back("慭"), "慭");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, EveryExportFailsPlainlyBeforeItsTime) {
  for (const bool initialised : {false, true}) {
    if (initialised) init_database_server(nullptr, "");
    const std::string error = initialised ? "Server has gone away" : "the session is not initialised";
    CString ip = "ip";
    CString name = "name";
    EXPECT_EQ(get_usr_ip_name(1, &ip, &name), 0);
    EXPECT_EQ(ip, "ip");
    EXPECT_EQ(get_client_num(), 0);
    EXPECT_EQ(is_have_rule(2, 1) + IsSecUser(1), 0);
    move_to_dep(1, 1, 1);
    EXPECT_THAT(take_log(), ElementsAre("Console!CMainFrame::OnMenuRemoveFilem()  mysql_real_query error:" + error,
                                        "Console!CClientTreeCtrl::Change()  mysql_real_query error:" + error,
                                        "Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:" + error));
  }
}

TEST_F(Connecting, BeforeInitialisationIsAFailure) {
  EXPECT_EQ(connect(), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:")));
}

TEST_F(SessionTest, TheInformationRecordShowsTheSession) {
  DatabaseSession& db = *get_global_initdb();
  struct Case {
    const char* text;
    const char* dotted;
  };
  const Case cases[] = {{"127.0.0.1", "0.0.0.127"},
                        {"-1062731519", "192.168.1.1"},
                        {"3232235777", "192.168.1.1"},
                        {"0", "0.0.0.0"},
                        {"", "0.0.0.0"},
                        {"2147483647", "127.255.255.255"},
                        {"-2147483648", "128.0.0.0"},
                        {"-1", "255.255.255.255"}};
  for (const Case& c : cases) {
    db.sysSvrIp = c.text;
    EXPECT_EQ(get_global_sys_db_inf()->sysSvrIp, c.dotted) << c.text;
  }
  db.accountId = 1;
  db.accountType = 2;
  db.moduleRights = 3;
  db.logonTime = 90507;
  db.lastAccount = "管理员";
  const SystemDatabaseInfo& info = *get_global_sys_db_inf();
  EXPECT_EQ(get_global_sys_db_inf(), &info);
  EXPECT_EQ(info.accountId, 1);
  EXPECT_EQ(info.accountType, 2);
  EXPECT_EQ(info.moduleRights, 3);
  EXPECT_EQ(info.logonTime, 90507);
  EXPECT_EQ(info.lastAccount, "管理员");
  EXPECT_EQ(info.host, "127.0.0.1");
  EXPECT_EQ(info.account, "moraAdmin");
  EXPECT_EQ(info.password, "ka47mp");
  EXPECT_EQ(info.port, get_database_svr_port());
}

TEST(Numbers, HaveThirtyTwoBits) {
  struct Case {
    const char* text;
    int number;
  };
  for (const Case& c : {Case{"12abc", 12},
                        {" \t\n-7", -7},
                        {"+5", 5},
                        {"", 0},
                        {"x", 0},
                        {"--1", 0},
                        {"2147483648", -2147483647 - 1},
                        {"3221225472", -1073741824},
                        {"4294967297", 1}}) {
    EXPECT_EQ(session::to_int32(c.text), c.number) << c.text;
  }
}

}  // namespace
}  // namespace consoledb
