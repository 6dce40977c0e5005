#include <gmock/gmock.h>

#include "platform/local_time.h"
#include "serverlink/link.h"
#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using test::ServerSide;
using test::SystemServer;
using testing::ElementsAre;

class ServerConnection : public test::LinkTest {
 protected:
  static int send_one() {
    PacketHeader header;
    return SendDatatoServer(&header, nullptr, 0);
  }
};

TEST_F(ServerConnection, KeepsTheAddressAsItIsTold) {
  const std::string address = server_.address();
  const std::string octets = address.substr(4);
  struct Case {
    std::string dialled;
    std::string told;
  };
  for (const Case& c : {Case{address, address},
                        {"0177." + octets, "177." + octets},
                        {address + " and more", address},
                        {"0x7f." + octets, address}}) {
    EXPECT_EQ(connect_system_svr(CString(c.dialled)), 1) << c.dialled;
    server_.accept();
    EXPECT_EQ(get_system_svr_ip_dword(), db.sysSvrIp);
    EXPECT_EQ(db.sysSvrIp.view().find('.'), std::string_view::npos);
    EXPECT_EQ(get_global_sys_db_inf()->sysSvrIp, CString(c.told));
  }
}

TEST_F(ServerConnection, AFailureKeepsTheSettingsAndEndsTheLinkAtHand) {
  const std::string nobody = SystemServer().address();
  const std::vector<std::string> line = {"Console!connect_system_svr  connect failed"};  // it has no break of its own
  struct Case {
    std::string address;
    std::vector<std::string> log;
  };
  for (const Case& c : {Case{nobody, line}, {"127.0.0.256", line}, {"server", line}, {"", {}}}) {
    ServerSide peer = connected();
    const CString kept = db.sysSvrIp;
    EXPECT_EQ(connect_system_svr(CString(c.address)), 0);
    EXPECT_EQ(take_log(), c.log) << c.address;
    EXPECT_EQ(peer.read_to_end(), "");
    EXPECT_EQ(db.sysSvrIp, kept);
    EXPECT_EQ(get_system_svr_ip_dword(), kept);
    EXPECT_NE(db.svrSocket, -1);
    EXPECT_EQ(send_one(), 0);
  }
}

TEST_F(ServerConnection, AServerThatDoesNotAnswerCostsTheTimeLimit) {
  serverlink::limits().connect = 400;
  SystemServer full(SystemServer::command_port, 0, 1);
  const std::int64_t start = platform::steady_milliseconds();
  int connects = 0;
  while (connects < 8 && connect_system_svr(CString(full.address())) == 1) ++connects;
  EXPECT_LT(connects, 8);
  EXPECT_GE(platform::steady_milliseconds() - start, 350);
  EXPECT_LT(platform::steady_milliseconds() - start, 3'000);
  EXPECT_THAT(take_log(), ElementsAre("Console!connect_system_svr  connect failed"));
}

}  // namespace
}  // namespace consoledb
