#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using ClientLookup = test::SessionTest;

TEST_F(ClientLookup, GivesAddressAndName) {
  add_client({.hdid = 1, .department = 1, .user = "王伟", .ip = "10.0.0.1"});
  CString ip = "ip";
  CString name = "name";
  for (const int hdid : {0, -1, 2147483647}) EXPECT_EQ(get_usr_ip_name(hdid, &ip, &name), 1);
  EXPECT_EQ(ip, "ip");
  EXPECT_EQ(get_usr_ip_name(1, &ip, &name), 1);
  EXPECT_EQ(ip, "10.0.0.1");
  EXPECT_EQ(name, "王伟");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(ClientLookup, ANullIsEmptyAndTheLastOfSeveralStays) {
  alter_schema("alter table QD_client_Info drop primary key, modify IP varchar(64) null");
  server.run("insert into QD_client_Info(HDID,UserName,IP) values(1,'first','a'),(1,'last',null)");
  CString ip = "ip";
  CString name;
  EXPECT_EQ(get_usr_ip_name(1, &ip, &name), 1);
  EXPECT_EQ(ip, "");
  EXPECT_EQ(name, "last");
}

TEST_F(ClientLookup, FailuresAreLogged) {
  CString text = "kept";
  EXPECT_EQ(get_usr_ip_name(1, nullptr, &text), 0);
  alter_schema("drop table QD_client_Info");
  EXPECT_EQ(get_usr_ip_name(1, &text, &text), 0);
  EXPECT_EQ(text, "kept");
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!CSelectDepUserDlg::InsertUser   error:"),
                                      StartsWith("Console!CMainFrame::OnMenuRemoveFilem()  mysql_real_query error:")));
}

}  // namespace
}  // namespace consoledb
