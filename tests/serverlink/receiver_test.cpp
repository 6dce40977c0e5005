#include "serverlink/receiver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "platform/local_time.h"
#include "serverlink/link.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb::serverlink {
namespace {

using test::message;
using test::message_head;
using test::ServerSide;
using testing::ElementsAre;
using testing::StartsWith;

class Receiver : public test::LinkTest {
 protected:
  ~Receiver() override { stop(); }
  void start() {
    thread_ = std::thread([this] { receive_messages(desktop_, stop_, link_); });
  }
  /// @return how long it took.
  std::int64_t stop() {
    const std::int64_t start = platform::steady_milliseconds();
    stop_.raise();
    if (thread_.joinable()) thread_.join();
    stop_.clear();
    return platform::steady_milliseconds() - start;
  }
  static void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

 private:
  platform::StopSignal stop_;
  std::shared_ptr<Link> link_;
  std::thread thread_;
};

TEST_F(Receiver, ForwardsWhatComesOverTheLinkAtHand) {
  start();
  EXPECT_THAT(desktop_.take(desktop_.debug_texts), testing::Contains(StartsWith("控制台 接收:")));
  std::optional<ServerSide> peer = connected();
  set_dll_caption_j("w");  // while the receiver reads it
  const std::string large(200'000, 'x');
  peer->send(message(106, 0, "dropped") + message(103, 0, large));
  EXPECT_THAT(desktop_.take(desktop_.shown), ElementsAre("103|" + large));

  // Half a message ends with its connection, whoever closes that, and is not continued by the next.
  for (const bool by_server : {false, true}) {
    peer->send(message_head(101, 0, 4) + "ab");
    rest();
    if (by_server) peer->close();
    peer = connected();
    peer->send(message(102, 0, "cd"));
    EXPECT_THAT(desktop_.take(desktop_.shown), ElementsAre("102|cd"));
    EXPECT_FALSE(std::filesystem::exists("netstat.txt"));
  }
}

TEST_F(Receiver, LosesNothingOfWhatComesInSmallSegments) {
  start();
  ServerSide peer = connected();
  std::string stream;
  std::vector<std::string> sent;
  for (std::size_t i = 0; i < 300; ++i) {
    sent.push_back("102|" + std::string(i * 10, static_cast<char>('a' + i % 26)));
    stream += message(102, 0, sent.back().substr(4));
  }
  constexpr std::size_t segment = 1'460;
  for (std::size_t next = 0; next < stream.size(); next += segment) {
    peer.send(std::string_view(stream).substr(next, segment));
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(desktop_.take(desktop_.shown, sent.size()), sent);
}

TEST_F(Receiver, APayloadThatIsTooLargeIsLeftOut) {
  ServerSide peer = connected();
  start();
  peer.send(message_head(102, 0, 0x7fffffff) + message(102, 0, "next"));
  EXPECT_THAT(desktop_.take(desktop_.shown), ElementsAre("102|next"));
  EXPECT_THAT(desktop_.take(desktop_.debug_texts), testing::Contains(StartsWith("Console!接收异常1:")));
}

TEST_F(Receiver, AStopEndsEveryWaitAndTheLinkOfAMessageInTheMiddle) {
  start();
  EXPECT_LT(stop(), 1'500) << "no link";
  for (const std::string& sent :
       {std::string(), message_head(102, 0, 1).substr(0, 9), message_head(102, 0, 9) + "half"}) {
    for (const bool closes : {false, true}) {
      ServerSide peer = connected();
      peer.send(sent);
      if (closes) peer.close();
      start();
      rest();
      EXPECT_LT(stop(), 1'500) << sent.size() << closes;
      EXPECT_TRUE(closes || send_packet("next", 4) == sent.empty()) << sent.size();
    }
  }
}

}  // namespace
}  // namespace consoledb::serverlink
