#include "platform/socket.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "platform/host_address.h"
#include "platform/local_time.h"
#include "platform/named_mutex.h"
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
  Receipt receive(Socket& socket, int milliseconds, const StopSignal* stop = nullptr) {
    return socket.receive(buffer, sizeof buffer, count, milliseconds, stop);
  }

  char buffer[16]{};
  std::size_t count = 0;
};

TEST_F(SocketTest, EveryWaitEndsInTimeOrWithTheSignal) {
  SystemServer full(SystemServer::command_port, 0, 1);
  const std::uint32_t address = parse_address(full.address().c_str()).value();
  std::vector<Socket> connections(8);
  const auto connect = [&](int milliseconds, const StopSignal* stop) {
    for (Socket& socket : connections) {
      socket = Socket::stream();
      if (!socket.connect(address, SystemServer::command_port, milliseconds, stop)) return false;
    }
    return true;
  };
  SystemServer server;
  Socket socket = connected(server);
  const std::string more_than_the_system_buffers(20'000'000, 'x');
  NamedMutex mutex("held by the test");
  ASSERT_TRUE(mutex.lock(0));

  struct Case {
    const char* description;
    std::function<bool(int, const StopSignal*)> succeeds;
  };
  for (const Case& c :
       {Case{"a connect", connect},
        {"a receive", [&](int time, auto stop) { return receive(socket, time, stop) == Receipt::data; }},
        {"a send",
         [&](int time, auto stop) {
           const std::string& bytes = more_than_the_system_buffers;
           return socket.send(bytes.data(), bytes.size(), time, stop).whole;
         }},
        {"a mutex", [&](int time, auto stop) { return mutex.lock(time, stop); }}}) {
    SCOPED_TRACE(c.description);
    const auto time_of = [&](int milliseconds, const StopSignal* stop) {
      const std::int64_t start = steady_milliseconds();
      std::thread([&] { EXPECT_FALSE(c.succeeds(milliseconds, stop)); }).join();
      return steady_milliseconds() - start;
    };
    EXPECT_THAT(time_of(300, nullptr), testing::AllOf(testing::Ge(250), testing::Lt(5'000)));
    StopSignal stop;
    std::thread raising([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      stop.raise();
    });
    EXPECT_LT(time_of(60'000, &stop), 10'000);
    raising.join();
    EXPECT_LT(time_of(60'000, &stop), 10'000);
  }
  mutex.unlock();
}

TEST_F(SocketTest, AConnectThatFailedLeavesANewSocket) {
  SystemServer full(SystemServer::command_port, 0, 1);
  SystemServer server;
  const auto connect = [](Socket& socket, SystemServer& to) {
    return socket.connect(parse_address(to.address().c_str()).value(), SystemServer::command_port, 300);
  };
  std::vector<Socket> fill(8);
  for (Socket& socket : fill) {
    socket = Socket::stream();
    if (connect(socket, full)) continue;
    EXPECT_TRUE(connect(socket, server)) << "the attempt has ended";
    EXPECT_EQ(receive(socket, 50), Receipt::timed_out) << "it blocks";
    return;
  }
  FAIL() << "no connect has failed";
}

TEST_F(SocketTest, AReceiveTellsWhatItCameTo) {
  SystemServer server;
  Socket socket = connected(server);
  ServerSide peer = server.accept();
  StopSignal stop;
  EXPECT_EQ(receive(socket, 50), Receipt::timed_out);
  socket.set_blocking(false);
  EXPECT_EQ(receive(socket, 10'000), Receipt::would_block);
  socket.set_blocking(true);
  peer.send("now");
  stop.raise();
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::stopped);
  stop.clear();
  EXPECT_EQ(receive(socket, 10'000, &stop), Receipt::data);
  EXPECT_EQ(std::string(buffer, count), "now");

  std::thread other([&] { socket.shut_down(); });
  EXPECT_NE(receive(socket, 3'000), Receipt::data);
  other.join();
  EXPECT_EQ(peer.read_to_end(), "");

  Socket second = connected(server);
  server.accept().close();
  EXPECT_EQ(receive(second, 10'000), Receipt::closed);
  EXPECT_EQ(count, 0U);
  Socket none;
  EXPECT_EQ(receive(none, 300), Receipt::failed);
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
