#include "serverlink/heartbeat.h"

#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using test::ServerSide;
using Heartbeat = test::LinkTest;

TEST_F(Heartbeat, IsTheStatus) {
  platform::StopSignal never;
  EXPECT_EQ(get_connect_status(), 0);
  serverlink::send_heartbeat(never);
  EXPECT_EQ(get_connect_status(), 0);
  ServerSide peer = connected();
  EXPECT_EQ(get_connect_status(), 0);
  for (const std::int32_t time : {90507, -1}) {
    db.logonTime = time;
    serverlink::send_heartbeat(never);
    EXPECT_EQ(get_connect_status(), 1);
    PacketHeader expected;
    expected.command = 1000;
    expected.sessionTag = time;
    EXPECT_EQ(peer.read(56), bytes_of(expected));
  }

  peer.reset();
  for (int i = 0; i < 100 && get_connect_status() == 1; ++i) serverlink::send_heartbeat(never);
  EXPECT_EQ(get_connect_status(), 0);
  ServerSide next = connected();
  EXPECT_EQ(get_connect_status(), 0);
  serverlink::send_heartbeat(never);
  EXPECT_EQ(get_connect_status(), 1);

  connect_system_svr("");
  platform::StopSignal stop;
  stop.raise();
  serverlink::send_heartbeat(stop);
  EXPECT_EQ(get_connect_status(), 1) << "what was not sent since it is to stop tells nothing";
}

}  // namespace
}  // namespace consoledb
