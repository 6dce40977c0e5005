#include "platform/stop_signal.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/socket.h"

namespace consoledb::platform {
namespace {

TEST(StopSignalTest, EndsAWaitUntilItIsCleared) {
  start_sockets();
  StopSignal stop;
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(stop.wait(50));
    std::thread other([&] {
      stop.raise();
      stop.raise();
    });
    for (int wait = 0; wait < 2; ++wait) EXPECT_TRUE(stop.wait(30'000));
    other.join();
    stop.clear();
    EXPECT_FALSE(stop.raised());
  }
}

}  // namespace
}  // namespace consoledb::platform
