/// @file
/// Ten minutes of a busy link: 1,000 messages a second, a message box and a reconnect now and then. Memory, threads and
/// descriptors stay as they were.

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "consoledb/serverlink.h"
#include "platform/local_time.h"
#include "tests/support/server_message.h"
#include "tests/support/system_server.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

/// A desktop whose window takes whatever is forwarded.
class CountingDesktop : public Desktop {
 public:
  int show_message_box(const char* /*text*/, const char* /*caption*/, unsigned /*style*/) override {
    ++boxes;
    return message_box::ok;
  }
  int load_string(void* /*module*/, unsigned /*id*/, char* /*buffer*/, int /*size*/) override { return 0; }
  void* find_window(const char* /*caption*/) override { return this; }
  bool is_window(void* /*window*/) override { return true; }
  void forward_message(void* /*window*/, std::uintptr_t /*code*/, const void* /*data*/,
                       std::uint32_t /*size*/) override {
    ++messages;
  }
  std::atomic<int> boxes = 0;
  std::atomic<std::int64_t> messages = 0;
};

struct Footprint {
  long kilobytes = 0, threads = 0, descriptors = 0;
};

Footprint footprint() {
  Footprint now;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now.kilobytes = std::stol(line.substr(6));
    if (line.starts_with("Threads:")) now.threads = std::stol(line.substr(8));
  }
  now.descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  return now;
}

class Soak : public test::WorkingDirectory {
 protected:
  /// Sends messages for a while, a hundred every tenth of a second.
  std::int64_t send(test::ServerSide& peer, int seconds) {
    const std::string burst = [] {
      std::string messages;
      for (int i = 0; i < 100; ++i) messages += test::message(102, 1, "a message of the usual length");
      return messages;
    }();
    for (int tenth = 0; tenth < 10 * seconds; ++tenth) {
      peer.send(burst);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    peer.send(test::message(111, 0, ""));
    return std::int64_t{1000} * seconds;
  }
};

TEST_F(Soak, ABusyLinkStaysAsItWas) {
  const char* given = std::getenv("SOAK_SECONDS");
  const int seconds = given != nullptr ? std::atoi(given) : 600;
  constexpr int seconds_of_a_link = 5;
  CountingDesktop desktop;
  get_global_initdb()->desktop = &desktop;
  init_database_server(nullptr, "");
  test::SystemServer server;
  std::int64_t sent = 0;
  Footprint early;
  for (int passed = 0; passed < seconds; passed += seconds_of_a_link) {
    ASSERT_EQ(connect_system_svr(CString(server.address())), 1);
    test::ServerSide peer = server.accept();
    ASSERT_EQ(start_recv_thread(), 1);
    sent += send(peer, seconds_of_a_link);
    if (passed == seconds_of_a_link) early = footprint();
    if (passed % 60 == 0) stop_recv_thread();
  }
  ASSERT_EQ(start_recv_thread(), 1);
  const Footprint late = footprint();
  stop_recv_thread();
  get_global_initdb()->desktop = nullptr;
  std::printf("%ld of %ld messages, %d boxes; %ld then %ld kB, %ld then %ld threads, %ld then %ld descriptors\n",
              static_cast<long>(desktop.messages), static_cast<long>(sent), desktop.boxes.load(), early.kilobytes,
              late.kilobytes, early.threads, late.threads, early.descriptors, late.descriptors);
  EXPECT_GT(desktop.messages, sent * 9 / 10);  // what is under way when a link ends is lost
  EXPECT_GT(desktop.boxes, 0);
  EXPECT_LT(late.kilobytes, early.kilobytes + 4096);
  EXPECT_LE(late.threads, early.threads);
  EXPECT_LE(late.descriptors, early.descriptors);
}

}  // namespace
}  // namespace consoledb
