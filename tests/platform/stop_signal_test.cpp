#include "platform/stop_signal.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/host_address.h"
#include "platform/local_time.h"

namespace consoledb::platform {
namespace {

TEST(StopSignalTest, EndsAWaitUntilItIsCleared) {
  start_sockets();
  StopSignal stop;
  for (int round = 0; round < 3; ++round) {
    const std::int64_t start = steady_milliseconds();
    EXPECT_FALSE(stop.wait(100));
    EXPECT_GE(steady_milliseconds() - start, 80);
    std::thread other([&] {
      stop.raise();
      stop.raise();
    });
    EXPECT_TRUE(stop.wait(30'000));
    other.join();
    EXPECT_TRUE(stop.wait(30'000));
    EXPECT_LT(steady_milliseconds() - start, 10'000);
    stop.clear();
    EXPECT_FALSE(stop.raised());
  }
}

}  // namespace
}  // namespace consoledb::platform
