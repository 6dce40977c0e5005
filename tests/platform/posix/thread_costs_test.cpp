#include <ctime>
#include <filesystem>
#include <iterator>
#include <thread>

#include "tests/support/link_test.h"

namespace consoledb {
namespace {

class ThreadCosts : public test::LinkTest {
 protected:
  static std::ptrdiff_t entries(const char* directory) {
    return std::distance(std::filesystem::directory_iterator(directory), {});
  }
};

TEST_F(ThreadCosts, NothingIsLeftOfAHundredStartsAndReconnects) {
  std::ptrdiff_t descriptors = 0;
  std::ptrdiff_t threads = 0;
  for (int round = 0; round <= 100; ++round) {
    connect_system_svr(CString(server_.address()));
    ASSERT_EQ(start_recv_thread(), 1);
    stop_recv_thread();
    connect_system_svr("");
    if (round > 0) continue;
    descriptors = entries("/proc/self/fd");
    threads = entries("/proc/self/task");
  }
  EXPECT_EQ(entries("/proc/self/fd"), descriptors);
  EXPECT_EQ(entries("/proc/self/task"), threads);
}

TEST_F(ThreadCosts, AServerThatHasClosedCostsNoProcessorTime) {
  connected().close();
  ASSERT_EQ(start_recv_thread(), 1);
  const std::clock_t used = std::clock();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(std::clock() - used, CLOCKS_PER_SEC / 10);
  stop_recv_thread();
}

}  // namespace
}  // namespace consoledb
