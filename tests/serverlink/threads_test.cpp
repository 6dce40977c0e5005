#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/local_time.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb {
namespace {

using test::message;
using test::ServerSide;

void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

/// A desktop whose message box stays until the test closes it. (Its thread may be ended by force, so it holds no lock.)
class StuckDesktop final : public test::FakeDesktop {
 public:
  int show_message_box(const char* /*text*/, const char* /*caption*/, unsigned /*style*/) override {
    shows_ = true;
    while (!closed_) rest();
    shows_ = false;
    return message_box::ok;
  }
  void await_box() {
    while (!shows_) rest();
  }
  /// Closes it and waits until its thread, if there is still one, has taken notice.
  void close_box() {
    closed_ = true;
    for (int i = 0; i < 100 && shows_; ++i) rest();
  }

 private:
  std::atomic<bool> shows_ = false;
  std::atomic<bool> closed_ = false;
};

class LinkThreads : public test::LinkTest {
 protected:
  ~LinkThreads() override { stop_recv_thread(); }
  static std::int64_t milliseconds_to_stop() {
    const std::int64_t start = platform::steady_milliseconds();
    EXPECT_EQ(stop_recv_thread(), 0);
    return platform::steady_milliseconds() - start;
  }
};

TEST_F(LinkThreads, RunFromStartToStop) {
  EXPECT_LT(milliseconds_to_stop(), 500);
  ServerSide peer = connected();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(db.recvThread, -1);
    EXPECT_EQ(start_recv_thread(), 1);
    const std::intptr_t thread = db.recvThread;
    EXPECT_NE(thread, -1);
    EXPECT_EQ(start_recv_thread(), 1);
    EXPECT_EQ(db.recvThread, thread);
    EXPECT_EQ(header_of(peer.read(56)).command, 1000);  // one heartbeat: nothing was started twice
    EXPECT_LT(milliseconds_to_stop(), 500);
  }
  EXPECT_EQ(get_connect_status(), 1);
  connect_system_svr("");
  EXPECT_EQ(peer.read_to_end(), "");
}

TEST_F(LinkThreads, TheStatusFollowsTheServer) {
  ServerSide peer = connected();
  EXPECT_EQ(start_recv_thread(), 1);
  const auto await_status = [](int status) {
    const std::int64_t start = platform::steady_milliseconds();
    while (get_connect_status() != status && platform::steady_milliseconds() - start < 8'000) rest();
    return platform::steady_milliseconds() - start;
  };
  EXPECT_LT(await_status(1), 1'000);
  peer.reset();
  const std::int64_t time = await_status(0);
  EXPECT_GT(time, 4'000) << "the interval";
  EXPECT_LT(time, 6'000);
}

TEST_F(LinkThreads, AReceiverInAMessageBoxIsGivenUpAndDoesNothingMore) {
  StuckDesktop stuck;
  stuck.window = "w ";
  db.desktop = &stuck;
  set_dll_caption_j("w");
  ServerSide peer = connected();
  ASSERT_EQ(start_recv_thread(), 1);
  peer.send(message(111, 0, "") + message(102, 0, "for the next receiver"));
  stuck.await_box();
  const std::int64_t time = milliseconds_to_stop();
  EXPECT_GE(time, 900);
  EXPECT_LT(time, 3'000);

  test::FakeDesktop desktop;
  db.desktop = &desktop;
  desktop.window = "w ";
  stuck.close_box();
  ASSERT_EQ(start_recv_thread(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stop_recv_thread();
  EXPECT_THAT(stuck.shown, testing::IsEmpty());
  EXPECT_THAT(desktop.shown, testing::ElementsAre("102|for the next receiver"));
  db.desktop = nullptr;
}

}  // namespace
}  // namespace consoledb
