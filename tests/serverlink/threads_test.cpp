#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "footprint.h"
#include "platform/listener.h"
#include "platform/local_time.h"
#include "platform/never_destroyed.h"
#include "serverlink/link.h"
#include "serverlink/listeners.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb {
namespace {

using test::message;
using test::ServerSide;

void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

/// A desktop that keeps the receiver in its calls until it is told to let it go. Never destroyed, since a receiver that
/// was given up may still be in it.
struct StuckDesktop final : test::FakeDesktop {
  StuckDesktop() {
    window = "w ";
    on_call = [this](std::string_view member) {
      if (member != "show_message_box" && member != "forward_message") return;
      const int now = round;
      test::rest_without_lock();
      inside = true;
      while (now == round) test::rest_without_lock();
    };
  }
  void await_receiver() const {
    const std::int64_t start = platform::steady_milliseconds();
    while (!inside && platform::steady_milliseconds() - start < 20'000) rest();
    if (!inside) throw std::runtime_error("the receiver does not call the desktop");
  }
  void let_go() {
    inside = false;
    ++round;
  }

  std::atomic<bool> inside = false;
  std::atomic<int> round = 0;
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
    while (get_connect_status() != 1) rest();           // a stop may come between a heartbeat's send and its note
    EXPECT_LT(milliseconds_to_stop(), 900);
  }
  EXPECT_EQ(get_connect_status(), 1);
  EXPECT_THAT(desktop_.take(desktop_.log_lines, 2), testing::SizeIs(2));
  take_log();  // where Wine may put one of two lines that are written at once over the other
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
  static const platform::NeverDestroyed<StuckDesktop> desktop;
  StuckDesktop& stuck = *desktop;
  db.desktop = &stuck;
  ServerSide peer = connected();
  ASSERT_EQ(start_recv_thread(), 1);
  peer.send(message(111, 0, "") + message(102, 0, "for the next receiver"));
  stuck.await_receiver();
  EXPECT_GE(milliseconds_to_stop(), 900);

  db.desktop = &desktop_;
  stuck.let_go();
  ASSERT_EQ(start_recv_thread(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stop_recv_thread();
  EXPECT_THAT(desktop_.shown, testing::ElementsAre("102|for the next receiver"));
}

TEST_F(LinkThreads, NothingIsLeftOfManyStops) {
  serverlink::limits().stop = test::milliseconds_before_force;
  static const platform::NeverDestroyed<StuckDesktop> desktop;
  StuckDesktop& stuck = *desktop;
  db.desktop = &stuck;
  struct Case {
    const char* description;
    std::string sent;
    bool frozen = false;
  };
  for (const Case& c : {Case{"running", ""},
                        {"frozen in a receive", "", true},
                        {"inside a message box", message(111, 0, "")},
                        {"inside a message", message(102, 0, "x")}}) {
    const bool by_force = c.frozen || !c.sent.empty();
    const int stops = by_force ? test::stops_by_force : 100;
    std::ptrdiff_t handles = 0;
    for (int round = 0; round <= stops; ++round) {
      if (round == 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first receiver ends
        handles = test::handle_count();
      }
      ServerSide peer = connected();
      ASSERT_EQ(start_recv_thread(), 1);
      peer.send(c.sent);
      if (!c.sent.empty()) stuck.await_receiver();
      if (c.frozen) test::freeze(db.recvThread);
      stop_recv_thread();
      stuck.let_go();
      connect_system_svr("");
    }
    if (by_force) handles += stops * test::handles_lost_by_force;
    for (int i = 0; i < 1000 && test::handle_count() > handles; ++i) rest();
    EXPECT_LE(test::handle_count(), handles) << c.description;
  }
}

}  // namespace
}  // namespace consoledb
