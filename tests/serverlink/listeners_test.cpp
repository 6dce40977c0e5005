#include "serverlink/listeners.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/last_error.h"
#include "platform/listener.h"
#include "platform/socket.h"
#include "tests/support/link_test.h"

namespace consoledb::serverlink {
namespace {

using platform::Listener;
using platform::Socket;
using Listeners = test::LinkTest;

constexpr std::uint32_t loopback = 0x7f000001;

/// A port that nobody has, of those that the system does not give out by itself.
std::uint16_t free_port(Listener::Kind kind) {
  for (std::uint16_t port = 21'000; port < 32'000; ++port) {
    if (Listener(kind, port).listens()) return port;
  }
  return 0;
}

TEST_F(Listeners, ConnectionsAreDroppedHoweverMany) {
  const std::uint16_t port = free_port(Listener::Kind::connections);
  platform::StopSignal stop;
  std::thread listening([&] { drop_connections(port, stop); });
  Socket socket = Socket::stream();
  for (int i = 0; i < 100 && !socket.connect(loopback, port, 1'000); ++i) stop.wait(10);
  std::vector<Socket> sockets(200);
  for (Socket& one : sockets) {
    one = Socket::stream();
    EXPECT_TRUE(one.connect(loopback, port, 5'000));
    one.send("bytes", 5, 1'000);
  }
  for (Socket& one : sockets) {
    char byte = 0;
    std::size_t count = 0;
    const platform::Receipt receipt = one.receive(&byte, 1, count, 10'000);
    EXPECT_TRUE(receipt == platform::Receipt::closed || receipt == platform::Receipt::failed);
  }
  stop.raise();
  listening.join();
}

TEST_F(Listeners, AFloodOfDatagramsCostsLittleAndKeepsNobodyFromStopping) {
  const std::uint16_t port = free_port(Listener::Kind::datagrams);
  platform::StopSignal stop;
  std::atomic<bool> ended = false;
  std::thread listening([&] {
    drop_datagrams(port, stop);
    ended = true;
  });
  for (int i = 0; i < 20'000; ++i) test::send_datagram(port);
  EXPECT_FALSE(ended);
  std::thread stopping([&] { stop.raise(); });
  for (int i = 0; i < 200'000 && !ended; ++i) test::send_datagram(port);
  EXPECT_TRUE(ended);
  stopping.join();
  listening.join();
}

TEST_F(Listeners, APortThatIsTakenIsLoggedOnce) {
  const std::uint16_t stream = free_port(Listener::Kind::connections);
  const std::uint16_t datagrams = free_port(Listener::Kind::datagrams);
  const Listener other_stream(Listener::Kind::connections, stream);
  const Listener other_datagrams(Listener::Kind::datagrams, datagrams);
  platform::StopSignal stop;
  stop.raise();
  for (int i = 0; i < 3; ++i) {
    drop_datagrams(datagrams, stop);
    drop_connections(stream, stop);
  }
  const std::string start = "Console!start_recv_thread  ";
  EXPECT_THAT(take_log(),
              testing::ElementsAre(testing::StartsWith(start + "UDP port " + std::to_string(datagrams) + " error:"),
                                   testing::StartsWith(start + "TCP port " + std::to_string(stream) + " error:")));
}

}  // namespace
}  // namespace consoledb::serverlink
