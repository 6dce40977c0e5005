#include "platform/socket.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/host_address.h"
#include "platform/local_time.h"
#include "platform/stop_signal.h"
#include "tests/support/system_server.h"

namespace consoledb::platform {
namespace {

using test::ServerSide;
using test::SystemServer;

class SocketTest : public testing::Test {
 protected:
  SocketTest() { start_sockets(); }

  Socket connected(SystemServer& server) {
    Socket socket = Socket::stream();
    EXPECT_TRUE(socket.connect(parse_address(server.address().c_str()).value(), SystemServer::command_port, 5'000));
    return socket;
  }
  /// Receives once, and notes how long it took.
  Receipt receive(Socket& socket, int milliseconds, const StopSignal* stop = nullptr) {
    const std::int64_t start = steady_milliseconds();
    const Receipt receipt = socket.receive(buffer, sizeof buffer, count, milliseconds, stop);
    time = steady_milliseconds() - start;
    return receipt;
  }

  char buffer[16]{};
  std::size_t count = 0;
  std::int64_t time = 0;
};

TEST_F(SocketTest, AnAddressIsFourDecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> number;
  };
  for (const Case& c : {Case{"192.168.1.1", -1062731519},
                        {"10.0.0.1", 167772161},
                        {"0.0.0.0", 0},
                        {"255.255.255.255", -1},
                        {"", {}},
                        {"127", {}},
                        {"1.2.3", {}},
                        {"1.2.3.4.5", {}},
                        {"1.2.3.256", {}},
                        {"1.2.3.-4", {}},
                        {"0x7f.0.0.1", {}},
                        {"localhost", {}}}) {
    const std::optional<std::uint32_t> address = parse_address(c.text);
    EXPECT_EQ(address, c.number) << c.text;
  }
}

TEST_F(SocketTest, AServerThatTakesNoMoreConnectionsTimesOut) {
  SystemServer server(SystemServer::command_port, 0, 1);
  const std::uint32_t address = parse_address(server.address().c_str()).value();
  std::vector<Socket> waiting(8);
  const std::int64_t start = steady_milliseconds();
  bool in_time = true;
  for (Socket& socket : waiting) {
    socket = Socket::stream();
    in_time = in_time && socket.connect(address, SystemServer::command_port, 300);
  }
  EXPECT_FALSE(in_time);
  EXPECT_LT(steady_milliseconds() - start, 3'000);
  EXPECT_NE(waiting.back().handle(), Socket::none);
  EXPECT_FALSE(waiting.back().send("x", 1, 300).whole);
}

TEST_F(SocketTest, AReceiveEndsWithDataTimeCloseOrStop) {
  SystemServer server;
  Socket socket = connected(server);
  ServerSide peer = server.accept();
  StopSignal stop;

  EXPECT_EQ(receive(socket, 300, &stop), Receipt::timed_out);
  EXPECT_GE(time, 280);
  EXPECT_LT(time, 1'000);

  std::thread later([&] { peer.send("now"); });
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::data);
  EXPECT_EQ(std::string(buffer, count), "now");
  later.join();

  std::thread stopping([&] { stop.raise(); });
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::stopped);
  stopping.join();
  EXPECT_LT(time, 5'000);
  peer.send("x");
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::stopped);
  stop.clear();
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::data);

  peer.close();
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::closed);
  EXPECT_EQ(count, 0U);
  Socket none;
  EXPECT_EQ(receive(none, 300), Receipt::failed);
}

TEST_F(SocketTest, AShutDownEndsAReceive) {
  SystemServer server;
  Socket socket = connected(server);
  ServerSide peer = server.accept();
  std::thread other([&] { socket.shut_down(); });
  EXPECT_NE(receive(socket, 3'000), Receipt::data);
  other.join();
  EXPECT_EQ(peer.read_to_end(), "");
}

TEST_F(SocketTest, ASendThatTakesOnlyPartIsFinished) {
  SystemServer server;
  Socket socket = connected(server);
  ServerSide peer = server.accept();
  std::string bytes(20'000'000, '\0');  // more than the system buffers
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * i >> 7);
  std::string received;
  std::thread reader([&] {
    std::this_thread::yield();
    received = peer.read(bytes.size());
  });
  const Socket::Sent sent = socket.send(bytes.data(), bytes.size(), 10'000);
  reader.join();
  EXPECT_TRUE(sent.whole);
  EXPECT_TRUE(received == bytes);
}

TEST_F(SocketTest, ASendToAServerThatStallsTimesOut) {
  SystemServer server;
  Socket socket = connected(server);
  const std::string bytes(20'000'000, 'x');
  const std::int64_t start = steady_milliseconds();
  const Socket::Sent sent = socket.send(bytes.data(), bytes.size(), 600);
  EXPECT_FALSE(sent.whole);
  EXPECT_TRUE(sent.framing_lost);
  EXPECT_GE(steady_milliseconds() - start, 550);
  EXPECT_LT(steady_milliseconds() - start, 3'000);
}

TEST_F(SocketTest, AServerThatIsGoneIsAFailureAndNoSignal) {
  SystemServer server;
  Socket socket = connected(server);
  server.accept().reset();
  Socket::Sent sent{.whole = true, .framing_lost = false};
  for (int i = 0; i < 1000 && sent.whole; ++i) {
    sent = socket.send("x", 1, 300);
    std::this_thread::yield();
  }
  EXPECT_FALSE(sent.whole);
  EXPECT_FALSE(sent.framing_lost);
  EXPECT_FALSE(Socket().send("x", 1, 300).whole);
}

}  // namespace
}  // namespace consoledb::platform
