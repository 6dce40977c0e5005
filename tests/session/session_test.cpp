#include "consoledb/session.h"

#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "query/numbers.h"
#include "query/query.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Uninitialised = test::ServerTest;

class Connecting : public test::ServerTest {
 protected:
  Connecting() {
    init_database_server(nullptr, "");
    add_department(1, "", 0);
  }
  /// Writes on one connection and reads on the other what only GBK holds: 镕 is no GB2312, 慭 ends in a backslash.
  static std::string stored_and_read_back() {
    execute("Write mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s'", "镕慭");
    Rows rows = query(aux_db(), "Read ", "select DepName from QD_sys_DepartMent");
    for (const Row& row : rows) return row.text(0);
    return "";
  }
  DatabaseSession& db = *get_global_initdb();
};

TEST_F(Connecting, OnceOpensBothConnectionsInGbkAndKeepsTheLogin) {
  start_statement_log();
  set_database_ip("10.0.0.9");
  EXPECT_EQ(connect(), 1);
  EXPECT_EQ(connect_batabase_server("192.0.2.1", "nobody", "nothing", 1), 1);
  init_database_server(nullptr, "another caption");
  EXPECT_THAT(statements(), ElementsAre("SET NAMES gbk", "SET NAMES gbk", "set names 'gbk'", "set names 'gbk'",
                                        "select @@lower_case_table_names"));
  EXPECT_EQ(get_database_ip(), "127.0.0.1");
  const SystemDatabaseInfo& info = *get_global_sys_db_inf();
  EXPECT_THAT((std::vector{info.host, info.account, info.password}), ElementsAre("127.0.0.1", "moraAdmin", "ka47mp"));
  EXPECT_EQ(info.port, get_database_svr_port());
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, AFailureIsLoggedAndTheNextTrySpeaksGbk) {
  struct Case {
    const char* host;
    std::string password;
    int port;
    const char* error;
  };
  const int port = get_database_svr_port();
  const Case cases[] = {
      {"127.0.0.1", "wrong", port, "Access denied for user.*,GetLastError:.*"},
      {"127.0.0.1", std::string(65536, 'x'), port, ".*,GetLastError:.*"},
      {"127.0.0.1", "ka47mp", 1, "Can't connect.*,GetLastError:1.*"},  // nobody listens there
      {"no-such-host.invalid", "ka47mp", port, "Unknown server host.*,GetLastError:.*"},
  };
  for (const auto& [host, password, at, error] : cases) {
    EXPECT_EQ(connect_batabase_server(host, "moraAdmin", password.c_str(), at), 0);
    EXPECT_THAT(take_log(), ElementsAre(testing::MatchesRegex(
                                std::string("Console!connect_batabase_server  mysql_real_connect:") + error)));
  }
  EXPECT_EQ(db.password, "ka47mp");

  EXPECT_EQ(connect(), 1);
  EXPECT_EQ(stored_and_read_back(), "镕慭");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Connecting, OnlyTheSecondConnectionFails) {
  alter_server("alter user moraAdmin@'127.0.0.1' with max_user_connections 1",
               "alter user moraAdmin@'127.0.0.1' with max_user_connections 0");
  set_database_ip("10.0.0.9");
  db.host = "old";
  EXPECT_EQ(connect(), 1);
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:,GetLastError:")));
  EXPECT_EQ(db.host, "old");
  EXPECT_EQ(get_database_ip(), "10.0.0.9");

  EXPECT_EQ(stored_and_read_back(), "");
  EXPECT_EQ(server.value("select DepName from QD_sys_DepartMent"), "镕慭");
  EXPECT_THAT(take_log(), ElementsAre("Read mysql_real_query error:Server has gone away"));
}

TEST_F(Connecting, BothConnectionsComeBackInGbkWhateverFailedBetween) {
  ASSERT_EQ(connect("ka47mp", "localhost"), 1);  // by host and port, not by a local socket
  server.kill_module_connections();
  EXPECT_EQ(stored_and_read_back(), "镕慭");
  EXPECT_THAT(take_log(), IsEmpty());

  const std::string unlock = "alter user moraAdmin@'127.0.0.1' account unlock";
  alter_server("alter user moraAdmin@'127.0.0.1' account lock", unlock);
  server.kill_module_connections();
  EXPECT_EQ(get_client_num(), 0);
  EXPECT_EQ(connect(), 0);
  take_log();
  server.run(unlock);
  EXPECT_EQ(stored_and_read_back(), "镕慭");
  server.kill_module_connections();
  EXPECT_EQ(stored_and_read_back(), "镕慭");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(Uninitialised, EveryExportFailsPlainlyUntilItIsConnected) {
  EXPECT_EQ(connect(), 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:")));
  for (const std::string error : {"the session is not initialised", "Server has gone away"}) {
    CString ip = "ip";
    CString name = "name";
    EXPECT_EQ(get_usr_ip_name(1, &ip, &name), 0);
    EXPECT_EQ(ip, "ip");
    EXPECT_EQ(get_client_num() + is_have_rule(2, 1) + IsSecUser(1), 0);
    move_to_dep(1, 1, 1);
    EXPECT_THAT(take_log(), ElementsAre("Console!CMainFrame::OnMenuRemoveFilem()  mysql_real_query error:" + error,
                                        "Console!CClientTreeCtrl::Change()  mysql_real_query error:" + error,
                                        "Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:" + error));
    init_database_server(nullptr, "");
  }
}

TEST(InformationRecord, ShowsTheSession) {
  DatabaseSession& db = *get_global_initdb();
  const std::pair<const char*, const char*> addresses[] = {
      {"127.0.0.1", "0.0.0.127"}, {"-1062680373", "192.168.200.203"}, {"3232286923", "192.168.200.203"}};
  for (const auto& [text, dotted] : addresses) {
    db.sysSvrIp = text;
    EXPECT_EQ(get_global_sys_db_inf()->sysSvrIp, dotted) << text;
  }
  db.accountId = 1;
  db.accountType = 2;
  db.moduleRights = 3;
  db.logonTime = 90507;
  db.lastAccount = "管理员";
  const SystemDatabaseInfo& info = *get_global_sys_db_inf();
  EXPECT_THAT((std::array{info.accountId, info.accountType, info.moduleRights, info.logonTime}),
              ElementsAre(1, 2, 3, 90507));
  EXPECT_EQ(info.lastAccount, "管理员");
}

TEST(Numbers, HaveThirtyTwoBits) {
  const std::pair<const char*, int> cases[] = {
      {"12abc", 12}, {" \t\n-7", -7}, {"+5", 5}, {"", 0}, {"--1", 0}, {"3221225472", -1073741824}, {"4294967297", 1},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(to_int32(text), number) << text;
}

}  // namespace
}  // namespace consoledb
