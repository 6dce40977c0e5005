#include "serverlink/receiver.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "platform/local_time.h"
#include "serverlink/link.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb::serverlink {
namespace {

using test::message;
using test::message_head;
using test::ServerSide;
using testing::ElementsAre;
using testing::StartsWith;

/// A desktop whose record another thread reads.
class SharedDesktop final : public test::FakeDesktop {
 public:
  void forward_message(void* handle, std::uintptr_t code, const void* data, std::uint32_t size) override {
    const std::lock_guard lock(mutex_);
    FakeDesktop::forward_message(handle, code, data, size);
  }
  void write_debug_text(const char* text) override {
    const std::lock_guard lock(mutex_);
    FakeDesktop::write_debug_text(text);
  }
  /// What was forwarded, once there is something; none in time is a failure.
  std::vector<std::string> take_forwarded() { return take(shown); }
  std::vector<std::string> take_debug_texts() { return take(debug_texts); }

 private:
  std::vector<std::string> take(std::vector<std::string>& from) {
    for (int i = 0; i < 1000; ++i) {
      {
        const std::lock_guard lock(mutex_);
        if (!from.empty()) return std::exchange(from, {});
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }
  std::mutex mutex_;
};

class Receiver : public test::LinkTest {
 protected:
  Receiver() {
    set_dll_caption_j("w");
    desktop_.window = "w ";
  }
  ~Receiver() override { stop(); }
  void start() {
    thread_ = std::thread([this] { receive_messages(desktop_, stop_); });
  }
  /// @return how long it took.
  std::int64_t stop() {
    const std::int64_t start = platform::steady_milliseconds();
    stop_.raise();
    if (thread_.joinable()) thread_.join();
    stop_.clear();
    return platform::steady_milliseconds() - start;
  }

  SharedDesktop desktop_;

 private:
  platform::StopSignal stop_;
  std::thread thread_;
};

TEST_F(Receiver, ForwardsWhatComesOverTheLinkAtHand) {
  start();
  EXPECT_THAT(desktop_.take_debug_texts(), testing::Each(StartsWith("控制台 接收:")));
  ServerSide peer = connected();
  const std::string large(200'000, 'x');
  set_dll_caption_j("w");  // while the receiver reads it
  peer.send(message(106, 0, "dropped") + message(103, 0, large));
  EXPECT_THAT(desktop_.take_forwarded(), ElementsAre("103|" + large));

  // Half a message is ended by the next connection, and is not continued by it.
  peer.send(message_head(104, 0, 4) + "ab");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ServerSide next = connected();
  next.send(message(102, 0, "cd"));
  std::vector<std::string> forwarded = desktop_.take_forwarded();
  if (forwarded.size() == 1) forwarded.push_back(desktop_.take_forwarded().at(0));
  EXPECT_THAT(forwarded, ElementsAre("104|" + std::string("ab\0\0", 4), "102|cd"));
}

TEST_F(Receiver, AStopInTheMiddleOfAMessageEndsTheLink) {
  for (const bool in_the_middle : {false, true}) {
    ServerSide peer = connected();
    start();
    peer.send(message(102, 0, "whole") + (in_the_middle ? message_head(102, 0, 9) + "half" : ""));
    EXPECT_THAT(desktop_.take_forwarded(), ElementsAre("102|whole"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop();
    EXPECT_EQ(send_packet("next", 4), !in_the_middle);
  }
}

TEST_F(Receiver, APayloadThatIsTooLargeIsLeftOut) {
  start();
  desktop_.take_debug_texts();
  ServerSide peer = connected();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  desktop_.take_debug_texts();
  peer.send(message_head(102, 0, 0x7fffffff) + message(102, 0, "next"));
  EXPECT_THAT(desktop_.take_forwarded(), ElementsAre("102|next"));
  EXPECT_THAT(desktop_.take_debug_texts(), testing::Contains(StartsWith("Console!接收异常1:")));
}

TEST_F(Receiver, EndsAtOnceWhateverItWaitsFor) {
  start();
  EXPECT_LT(stop(), 1'500) << "no link";
  const std::string half = message_head(102, 0, 10) + "half";
  for (const std::string& sent : {std::string(), half}) {
    for (const bool closes : {false, true}) {
      ServerSide peer = connected();
      peer.send(sent);
      if (closes) peer.close();
      start();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_LT(stop(), 1'500) << sent.size() << closes;
    }
  }
}

TEST_F(Receiver, ASocketThatDoesNotBlockGivesUpEachPieceSoon) {
  ServerSide peer = connected();
  peer.send(message_head(104, 0, 4) + "ab");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  current_link()->socket.set_blocking(false);
  start();
  EXPECT_THAT(desktop_.take_forwarded(), ElementsAre("104|" + std::string("ab\0\0", 4)));
  peer.send(message(102, 0, "next"));
  EXPECT_THAT(desktop_.take_forwarded(), ElementsAre("102|next"));
}

}  // namespace
}  // namespace consoledb::serverlink
