#include "serverlink/link.h"

#include <thread>

#include "platform/stop_signal.h"
#include "tests/support/link_test.h"

namespace consoledb::serverlink {
namespace {

using test::ServerSide;

using LinkOwnership = test::LinkTest;

TEST_F(LinkOwnership, AnOldLinkIsClosedByItsLastUser) {
  EXPECT_EQ(current_link(), nullptr);
  ServerSide old_peer = connected();
  std::shared_ptr<Link> user = current_link();
  const std::intptr_t old_handle = user->socket.handle();
  EXPECT_EQ(db.svrSocket, old_handle);
  EXPECT_EQ(db.sendLock, user->send_lock->handle());

  ServerSide peer = connected();
  EXPECT_EQ(old_peer.read_to_end(), "");
  EXPECT_NE(db.svrSocket, old_handle) << "the handle is in use";
  EXPECT_EQ(user->socket.handle(), old_handle);
  peer.send("for the new link");
  char byte = 0;
  std::size_t count = 0;
  EXPECT_NE(user->socket.receive(&byte, 1, count, 3'000), platform::Receipt::data);
  EXPECT_FALSE(user->socket.send("x", 1, 1'000).whole);

  EXPECT_EQ(user.use_count(), 1);
  user.reset();
  EXPECT_TRUE(send_packet("x", 1));
  EXPECT_EQ(peer.read(1), "x");
}

TEST_F(LinkOwnership, APortThatIsNotPositiveIsRefused) {
  for (const int port : {0, 0x8000, 0xffff}) {
    EXPECT_EQ(connect(CString(server_.address()), static_cast<std::uint16_t>(port)), ConnectResult::refused) << port;
    EXPECT_NE(db.svrSocket, -1);
  }
}

TEST_F(LinkOwnership, ASendWaitsForTheLockButNotForEver) {
  ServerSide peer = connected();
  limits().lock = 300;
  platform::NamedMutex same("SendData");
  ASSERT_TRUE(same.lock(0));
  std::thread([] { EXPECT_FALSE(send_packet("lost", 4)); }).join();
  limits().lock = 60'000;
  platform::StopSignal stop;
  std::thread stopped([&] { EXPECT_FALSE(send_packet("lost", 4, &stop)); });
  stop.raise();
  stopped.join();
  std::thread waiting([] { EXPECT_TRUE(send_packet("kept", 4)) << "over the link that stands after the wait"; });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ServerSide next = connected();
  same.unlock();
  waiting.join();
  EXPECT_EQ(next.read(4), "kept");
}

TEST_F(LinkOwnership, ASendThatAThreadTookWithItEndsTheLink) {
  ServerSide peer = connected();
  current_link()->is_sending = true;  // as it is when a thread is ended by force in the middle of its send
  EXPECT_FALSE(send_packet("lost", 4));
  EXPECT_EQ(peer.read_to_end(), "");
  ServerSide next = connected();
  EXPECT_TRUE(send_packet("kept", 4));
}

}  // namespace
}  // namespace consoledb::serverlink
