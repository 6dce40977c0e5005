/// @file
/// Goes through the built library, as a host does.

#include <gtest/gtest.h>

#include "consoledb/consoledb.h"

namespace consoledb {
namespace {

// Each case runs in a working directory with its own settings file: the library reads it when it loads.

TEST(AtLoad, no_file) {
  const DatabaseSession& db = *get_global_initdb();
  EXPECT_EQ(db.host, "127.0.0.1");
  EXPECT_EQ(db.port, 3006);
  EXPECT_EQ(db.account, "moraAdmin");
  EXPECT_EQ(db.password, "ka47mp");
  EXPECT_EQ(db.lastAccount, "admin");
  EXPECT_EQ(db.sysSvrIp, "127.0.0.1");
  EXPECT_EQ(db.reservedText, "");
  EXPECT_EQ(db.reservedText2, "");
  EXPECT_EQ(db.consoleCaption, "");
  EXPECT_EQ(db.svrSocket, -1);
  EXPECT_EQ(db.recvThread, -1);
  EXPECT_EQ(db.sendLock, -1);
  EXPECT_EQ(db.accountId + db.accountType + db.moduleRights + db.logonTime, 0);
  EXPECT_EQ(get_global_sys_db_inf()->sysSvrIp, "0.0.0.127");
}

TEST(AtLoad, given) {
  const DatabaseSession& db = *get_global_initdb();
  EXPECT_EQ(db.host, "db.example");
  EXPECT_EQ(db.port, 3310);
  EXPECT_EQ(db.lastAccount, "auditor");
  EXPECT_EQ(db.sysSvrIp, "-1062731519");
  EXPECT_EQ(get_global_sys_db_inf()->sysSvrIp, "192.168.1.1");
}

TEST(AtLoad, truncated_port) {
  EXPECT_EQ(get_global_initdb()->port, 4464);
  EXPECT_EQ(get_database_svr_port(), 70000);
}

TEST(Calls, TextsCrossTheInterfaceByValue) {
  EXPECT_EQ(get_database_account(), "moraAdmin");
  init_database_server(nullptr, CString("caption"));
  EXPECT_EQ(get_client_num(), 0);
  EXPECT_EQ(connect_batabase_server("127.0.0.1", "user", "password", 1), 0);
  EXPECT_GT(WriteLog("%s\n", "through the library"), 0);
}

}  // namespace
}  // namespace consoledb
