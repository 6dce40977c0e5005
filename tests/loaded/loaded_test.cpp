/// @file
/// Goes through the built library, as a host does. It reads the settings when it loads, so each case of AtLoad has a
/// working directory with its own settings file.

#include <gtest/gtest.h>

#include "consoledb/consoledb.h"

namespace consoledb {
namespace {

/// Port, host, account, password, last account and the system server's address.
std::string session() {
  const DatabaseSession& db = *get_global_initdb();
  std::string text = std::to_string(db.port);
  for (const CString& part : {db.host, db.account, db.password, db.lastAccount, db.sysSvrIp})
    text += " " + std::string(part.view());
  return text;
}

TEST(AtLoad, no_file) {
  EXPECT_EQ(session(), "3006 127.0.0.1 moraAdmin ka47mp admin 127.0.0.1");
  const DatabaseSession& db = *get_global_initdb();
  EXPECT_EQ(db.svrSocket + db.recvThread + db.sendLock, -3);
  EXPECT_EQ(db.accountId + db.accountType + db.moduleRights + db.logonTime, 0);
}

TEST(AtLoad, given) {
  EXPECT_EQ(session(), "4464 db.example moraAdmin ka47mp auditor -1062731519");
  EXPECT_EQ(get_database_svr_port(), 70000);  // of which the session keeps 16 bits
}

TEST(Calls, TextsCrossTheInterfaceByValue) {
  EXPECT_EQ(get_database_account(), "moraAdmin");
  init_database_server(nullptr, CString("caption"));
  EXPECT_EQ(connect_batabase_server("127.0.0.1", "user", "password", 1), 0);
  EXPECT_GT(WriteLog("%s\n", "through the library"), 0);
}

}  // namespace
}  // namespace consoledb
