/// @file
/// Ten minutes of a busy link: 1,000 messages a second, a message box and a look-up a second while the console reads a
/// long list, a file and a reconnect every seven seconds, and a server that goes away every minute. Memory, threads and
/// handles stay as they were.

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "footprint.h"
#include "platform/socket.h"
#include "query/query.h"
#include "serverlink/backup_reception.h"
#include "tests/support/link_test.h"
#include "tests/support/server_message.h"

namespace consoledb {
namespace {

using test::message;
using test::ServerSide;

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
  void close_window(void* /*window*/) override { ++files; }
  std::atomic<int> boxes = 0, files = 0;
  std::atomic<long> messages = 0;
};

long resident_kilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line) && !line.starts_with("VmRSS:")) continue;
  return std::stol(line.substr(6));
}

class Soak : public test::LinkWorld<test::SessionTest> {
 protected:
  /// A second of messages, in tenths, and a look-up of a client's name while a list is read.
  static void busy_second(ServerSide& peer) {
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += message(102, 1, "a message of the usual length");
    peer.send(message(113, 7, ""));
    int read = 0;
    for ([[maybe_unused]] const Row& row : query(main_db(), "List ", "select seq from seq_1_to_20000")) {
      if (++read % 1'000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int tenth = 0; tenth < 10; ++tenth) {
      peer.send(burst);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  void fetch_a_file() {
    const std::uint32_t address = platform::parse_address(files_.address().c_str()).value();
    set_system_svr_ip(CString(std::to_string(static_cast<std::int32_t>(address))));
    BackupTransfer* const transfer = StartRecvBKFile("\1\0\0\0\2\0\0\0fetched.dat");
    ServerSide peer = files_.accept();
    peer.read(140);
    peer.send("1000000");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    peer.send(std::string(1'000'000, 'x'));
    EXPECT_TRUE(transfer->wait(test::patience_milliseconds));
  }

  test::SystemServer files_{serverlink::backup_port};
};

TEST_F(Soak, ABusyLinkStaysAsItWas) {
  constexpr int seconds_of_a_link = 7;
  constexpr int busy_seconds = 5;
  const char* given = std::getenv("SOAK_SECONDS");
  const int links = std::max((given != nullptr ? std::atoi(given) : 600) / seconds_of_a_link, 3);
  add_client({.hdid = 7, .department = 1, .user = "user"});
  CountingDesktop desktop;
  db.desktop = &desktop;
  std::ptrdiff_t early = 0;
  std::ptrdiff_t late = 0;
  long early_kilobytes = 0;
  for (int link = 0; link < links; ++link) {
    ServerSide peer = connected();
    ASSERT_EQ(start_recv_thread(), 1);
    for (int second = 0; second < busy_seconds; ++second) busy_second(peer);
    fetch_a_file();
    late = test::handle_count();
    if (link == 1) {
      early = late;
      early_kilobytes = resident_kilobytes();
    }
    if (link % 12 != 0) continue;
    peer.reset();
    for (int i = 0; i < 800 && get_connect_status() == 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(get_connect_status(), 0);
    stop_recv_thread();
  }
  const long late_kilobytes = resident_kilobytes();
  stop_recv_thread();
  db.desktop = nullptr;
  const int seconds = links * busy_seconds;
  std::printf(
      "%ld of %d messages, %d of %d boxes, %d of %d files; %ld then %ld kB, %td then %td threads and descriptors\n",
      desktop.messages.load(), 1000 * seconds, desktop.boxes.load(), seconds, desktop.files.load(), links,
      early_kilobytes, late_kilobytes, early, late);
  EXPECT_GT(desktop.messages, 990L * seconds);
  EXPECT_GT(desktop.boxes, seconds * 9 / 10);
  EXPECT_EQ(desktop.files, links);
  EXPECT_LT(late_kilobytes, early_kilobytes + 4096);
  EXPECT_LE(late, early);
}

}  // namespace
}  // namespace consoledb
