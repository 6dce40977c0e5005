#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "footprint.h"
#include "platform/listener.h"
#include "platform/local_time.h"
#include "platform/stop_signal.h"
#include "serverlink/link.h"
#include "serverlink/listeners.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb {
namespace {

using test::message;
using test::ServerSide;

void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

/// A desktop that keeps the receiver in its calls until it is told to let it go. The receiver may be ended by force
/// there, so it holds nothing meanwhile.
class StuckDesktop final : public test::FakeDesktop {
 public:
  int show_message_box(const char* /*text*/, const char* /*caption*/, unsigned /*style*/) override {
    stay();
    return message_box::ok;
  }
  void forward_message(void* /*window*/, std::uintptr_t /*code*/, const void* /*data*/,
                       std::uint32_t /*size*/) override {
    stay();
  }
  void await_receiver() const {
    while (!inside_) rest();
  }
  void let_go() {
    inside_ = false;
    ++round_;
    gate_.raise();
  }

 private:
  void stay() {
    gate_.clear();
    const int round = round_;
    inside_ = true;
    while (round == round_) gate_.wait(1'000);
  }
  platform::StopSignal gate_;
  std::atomic<bool> inside_ = false;
  std::atomic<int> round_ = 0;
};

/// Never destroyed, since a receiver that was given up may still be in it.
StuckDesktop& stuck_desktop() {
  static StuckDesktop& instance = *new StuckDesktop;
  return instance;
}

class LinkThreads : public test::LinkTest {
 protected:
  LinkThreads() { set_dll_caption_j("w"); }
  ~LinkThreads() override {
    stop_recv_thread();
    db.desktop = nullptr;
  }
  static std::int64_t milliseconds_to_stop() {
    const std::int64_t start = platform::steady_milliseconds();
    EXPECT_EQ(stop_recv_thread(), 0);
    return platform::steady_milliseconds() - start;
  }
};

TEST_F(LinkThreads, RunFromStartToStop) {
  const platform::Listener others[] = {{platform::Listener::Kind::datagrams, serverlink::datagram_port},
                                       {platform::Listener::Kind::connections, serverlink::stream_port}};
  ServerSide peer = connected();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(db.recvThread, -1);
    EXPECT_EQ(start_recv_thread(), 1) << "although the ports are taken";
    const std::intptr_t thread = db.recvThread;
    EXPECT_NE(thread, -1);
    EXPECT_EQ(start_recv_thread(), 1);
    EXPECT_EQ(db.recvThread, thread);
    EXPECT_EQ(header_of(peer.read(56)).command, 1000);  // one heartbeat: nothing was started twice
    EXPECT_LT(milliseconds_to_stop(), 900);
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
    while (get_connect_status() != status && platform::steady_milliseconds() - start < 9'000) rest();
    return platform::steady_milliseconds() - start;
  };
  EXPECT_LT(await_status(1), 3'000);
  peer.reset();
  const std::int64_t time = await_status(0);
  EXPECT_GT(time, 3'000) << "the interval";
  EXPECT_LT(time, 8'000);
}

TEST_F(LinkThreads, AReceiverThatIsGivenUpDoesNothingMore) {
  StuckDesktop& stuck = stuck_desktop();
  stuck.window = "w ";
  db.desktop = &stuck;
  ServerSide peer = connected();
  ASSERT_EQ(start_recv_thread(), 1);
  peer.send(message(111, 0, "") + message(102, 0, "for the next receiver"));
  stuck.await_receiver();
  EXPECT_GE(milliseconds_to_stop(), 900);

  test::FakeDesktop desktop;
  db.desktop = &desktop;
  desktop.window = "w ";
  stuck.let_go();
  ASSERT_EQ(start_recv_thread(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stop_recv_thread();
  EXPECT_THAT(desktop.shown, testing::ElementsAre("102|for the next receiver"));
}

TEST_F(LinkThreads, NothingIsLeftOfAHundredStops) {
  serverlink::limits().stop = 20;
  StuckDesktop& stuck = stuck_desktop();
  stuck.window = "w ";
  db.desktop = &stuck;
  struct Case {
    const char* description;
    bool starts;
    std::string sent;
  };
  for (const Case& c : {Case{"never started", false, ""},
                        {"running", true, ""},
                        {"inside a message box", true, message(111, 0, "")},
                        {"inside a message", true, message(102, 0, "x")}}) {
    std::ptrdiff_t handles = 0;
    for (int round = 0; round <= 100; ++round) {
      if (round == 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first receiver ends
        handles = test::handle_count();
      }
      ServerSide peer = connected();
      ASSERT_TRUE(!c.starts || start_recv_thread() == 1);
      peer.send(c.sent);
      if (!c.sent.empty()) stuck.await_receiver();
      stop_recv_thread();
      stuck.let_go();
      connect_system_svr("");
    }
    if (!c.sent.empty()) handles += 100 * test::handles_lost_by_force;
    for (int i = 0; i < 1000 && test::handle_count() > handles; ++i) rest();
    EXPECT_LE(test::handle_count(), handles) << c.description;
  }
}

TEST_F(LinkThreads, AServerThatHasClosedCostsNoProcessorTime) {
  connected().close();
  ASSERT_EQ(start_recv_thread(), 1);
  const auto used = test::processor_milliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(test::processor_milliseconds() - used, 200);
}

}  // namespace
}  // namespace consoledb
