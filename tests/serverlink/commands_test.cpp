#include <atomic>
#include <thread>

#include "platform/local_time.h"
#include "serverlink/heartbeat.h"
#include "serverlink/link.h"
#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using test::ServerSide;
using test::SystemServer;

class Commands : public test::LinkTest {
 protected:
  platform::StopSignal never;

  /// A header whose every byte is the caller's.
  static PacketHeader filled_header() { return header_of(std::string(sizeof(PacketHeader), '\x5c')); }
};

TEST_F(Commands, PacketsOnTheWire) {
  ServerSide peer = connected();
  const std::string payload = "abcdefgh" + std::string(960, 'p');
  struct Case {
    std::uint16_t command;
    std::uint32_t parameter;
    std::uint16_t payload_length;
    const char* payload;
    std::uint32_t length;
    std::uint32_t checksum;
    std::string sent_payload;
    bool refused = false;
  };
  const std::string whole = payload.substr(0, 968);
  for (const Case& c : {Case{1, 0xffffffff, 2, payload.data(), 2, 2, "ab"},
                        {7, 5, 0, nullptr, 0, 12, ""},
                        {0xffff, 0, 3, payload.data(), 3, 0x10002, "abc"},
                        {7, 0, 4, payload.data(), 2, 11, std::string("ab\0\0", 4)},
                        {7, 0, 4, nullptr, 5000, 11, std::string(4, '\0')},
                        {7, 0, 1, payload.data(), 968, 8, "a"},
                        {7, 0, 968, payload.data(), 968, 975, whole},
                        {7, 0, 969, payload.data(), 968, 976, "", true},
                        {7, 0, 0xffff, nullptr, 0, 0x10006, "", true},
                        {7, 0, 1, payload.data(), 969, 8, "", true},
                        {7, 0, 1, payload.data(), 0xffffffff, 8, "", true}}) {
    PacketHeader header = filled_header();
    header.command = c.command;
    header.parameter = static_cast<std::int32_t>(c.parameter);
    header.payloadLength = c.payload_length;
    PacketHeader expected = header;
    expected.checksum = c.checksum;
    EXPECT_EQ(SendDatatoServer(&header, c.payload, c.length), c.refused ? 0 : 1) << c.checksum;
    EXPECT_EQ(bytes_of(header), bytes_of(expected)) << c.checksum;
    if (c.refused) continue;
    EXPECT_EQ(peer.read(56 + c.payload_length), bytes_of(expected) + c.sent_payload) << c.checksum;
  }
  EXPECT_EQ(SendDatatoServer(nullptr, nullptr, 0), 0);
  connect_system_svr("");
  EXPECT_EQ(peer.read_to_end(), "");
}

TEST_F(Commands, AServerThatStallsEndsTheLinkInTime) {
  serverlink::limits().send = 1'500;
  SystemServer stalls(SystemServer::command_port, 4096);
  ServerSide peer = connected(stalls);
  PacketHeader header;
  header.payloadLength = 968;
  int sent = 0;
  std::int64_t start = 0;
  do start = platform::steady_milliseconds();
  while (sent < 100'000 && SendDatatoServer(&header, nullptr, 0) == 1 && ++sent > 0);
  EXPECT_LT(sent, 100'000);
  EXPECT_GE(platform::steady_milliseconds() - start, 1'400);
  EXPECT_LT(platform::steady_milliseconds() - start, 5'000);

  start = platform::steady_milliseconds();
  EXPECT_EQ(SendDatatoServer(&header, nullptr, 0), 0);
  EXPECT_LT(platform::steady_milliseconds() - start, 1'400);
  const std::size_t arrived = peer.read_to_end().size();
  EXPECT_GE(arrived, 1024U * static_cast<std::size_t>(sent));
  EXPECT_LT(arrived, 1024U * static_cast<std::size_t>(sent + 1));
}

TEST_F(Commands, ManySendersAndReconnectsKeepPacketsWhole) {
  serverlink::limits().send = 2'000;  // Wine does not wake who waits for room on a socket that is shut down meanwhile
  std::atomic<bool> stop = false;
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  const auto send_until_stop = [&](std::uint16_t command) {
    const std::string payload(command, static_cast<char>(command));
    PacketHeader header;
    header.command = command;
    header.payloadLength = command;
    while (!stop) {
      if (SendDatatoServer(&header, payload.data(), command) == 0) pause();
    }
  };
  std::thread console(send_until_stop, 40);
  std::thread other(send_until_stop, 900);
  std::thread heartbeat([&] {
    while (!stop) {
      serverlink::send_heartbeat(never);
      pause();
    }
  });

  for (int round = 0; round < 20; ++round) {
    std::string bytes;
    {
      ServerSide peer = connected();
      bytes = peer.read(100'000);
      EXPECT_EQ(bytes.size(), 100'000U);
      connect_system_svr("");
      bytes += peer.read_to_end();
    }
    std::size_t next = 0;
    const std::string_view stream = bytes;
    while (next + sizeof(PacketHeader) <= stream.size()) {
      const PacketHeader header = header_of(stream.substr(next));
      const std::string_view payload = stream.substr(next + sizeof header, header.payloadLength);
      ASSERT_TRUE(header.command == 40 || header.command == 900 || header.command == 1000) << next;
      ASSERT_EQ(payload.find_first_not_of(static_cast<char>(header.command)), std::string_view::npos) << next;
      next += sizeof header + header.payloadLength;
    }
  }
  stop = true;
  console.join();
  other.join();
  heartbeat.join();
}

}  // namespace
}  // namespace consoledb
