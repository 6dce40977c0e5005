#include "serverlink/backup_reception.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/socket.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using test::ServerSide;
using test::SystemServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* progress_caption = "备份文件正在传输";

/// One window, which a transfer's thread and the test share.
class ProgressDesktop final : public test::FakeDesktop {
 public:
  void* find_window(const char* caption) override {
    const std::lock_guard lock(mutex_);
    return open_ && caption == title_ ? this : nullptr;
  }
  bool is_window(void* handle) override {
    const std::lock_guard lock(mutex_);
    return handle == this && open_;
  }
  void set_window_title(void* handle, const char* title) override {
    EXPECT_EQ(handle, this);
    const std::lock_guard lock(mutex_);
    title_ = title;
    titles_.emplace_back(title);
  }
  void close_window(void* handle) override {
    EXPECT_EQ(handle, this);
    const std::lock_guard lock(mutex_);
    ++closed_;
  }

  void open(bool shows = true) {
    const std::lock_guard lock(mutex_);
    open_ = shows;
    title_ = progress_caption;
    titles_.clear();
    closed_ = 0;
  }
  std::string title() {
    const std::lock_guard lock(mutex_);
    return title_;
  }
  std::vector<std::string> titles() {
    const std::lock_guard lock(mutex_);
    return titles_;
  }
  /// How often it was asked to close.
  int closed() {
    const std::lock_guard lock(mutex_);
    return closed_;
  }

 private:
  std::mutex mutex_;
  bool open_ = false;
  std::string title_;
  std::vector<std::string> titles_;
  int closed_ = 0;
};

class BackupReception : public test::LinkTest {
 protected:
  BackupReception() {
    serverlink::reception_times() = {.start = 20, .silence = 2'000, .glance = 100};
    db.desktop = &desktop_;
    point_to(server_.address());
  }
  ~BackupReception() override { db.desktop = nullptr; }

  static void point_to(const std::string& dotted) {
    set_system_svr_ip(CString(std::to_string(static_cast<std::int32_t>(*platform::parse_address(dotted.c_str())))));
  }
  static BackupTransfer& start(const std::string& path, std::int32_t first = 7, std::int32_t second = -2) {
    std::string block(8, '\0');
    std::memcpy(block.data(), &first, 4);
    std::memcpy(block.data() + 4, &second, 4);
    block += path;
    BackupTransfer* const transfer = StartRecvBKFile(block.c_str());
    block.assign(block.size(), 'x');
    if (transfer == nullptr) throw std::runtime_error("not started");
    return *transfer;
  }
  /// The server's side of a transfer that has sent its request.
  ServerSide requested() {
    ServerSide peer = server_.accept();
    EXPECT_EQ(peer.read(140).size(), 140U);
    return peer;
  }
  /// Sends a size, and lets it arrive alone.
  static void announce(ServerSide& peer, const char* size) {
    peer.send(size);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  static bool ends(BackupTransfer& transfer) { return transfer.wait(test::patience_milliseconds); }
  static std::string received() {
    std::ifstream file(std::filesystem::path(u8"备份.dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  ProgressDesktop desktop_;
  SystemServer server_{serverlink::backup_port};
};

TEST_F(BackupReception, FetchesAFileAndShowsTheProgress) {
  desktop_.open();
  BackupTransfer& transfer = start("备份.dat");
  ServerSide peer = server_.accept();
  std::string request(140, '\0');
  request[0] = 7;
  request.replace(4, 4, "\xfe\xff\xff\xff");
  EXPECT_EQ(peer.read(140), request);
  std::string bytes(250 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  announce(peer, "256000");
  peer.send(bytes + "beyond the size");
  EXPECT_TRUE(ends(transfer));
  EXPECT_TRUE(received() == bytes);
  // Receives that bring less than a chunk add to their number.
  EXPECT_THAT(desktop_.titles(), testing::SizeIs(testing::Ge(2U)));
  EXPECT_THAT(desktop_.titles(), testing::Each(StartsWith("已接收：")));
  EXPECT_EQ(desktop_.closed(), 1);
  EXPECT_EQ(peer.read_to_end(), "");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(BackupReception, FailuresAreLoggedAndLeaveTheWindowOpen) {
  struct Case {
    const char* description;
    const char* address;  ///< in the settings; null: the server's
    const char* path;
    std::function<void(ServerSide&)> serve;
    std::string line;
    const char* line_end;
    const char* kept = "";
  };
  const std::string connect_line = "Console!ThreadRecvBkFile connect error=";
  const std::string size_line = "Console!ThreadRecvBkFile        接收文件大小失败 ：备份.dat   error:";
  const Case cases[] = {
      {"no address", "", "备份.dat", nullptr, connect_line, " ip=0.0.0.0"},
      {"an address of more than 15 bytes", "0000000000000009", "备份.dat", nullptr, connect_line, " ip=0.0.0.0"},
      {"nobody listens", "2130706499", "备份.dat", nullptr, connect_line, " ip=127.0.0.67"},
      {"a missing folder", nullptr, "missing/备份.dat", [](ServerSide&) {},
       "Console!ThreadRecvBkFile      解密流程接收文件 打开文件：missing/备份.dat   error:", ""},
      {"no bytes", nullptr, "备份.dat", [](ServerSide& peer) { peer.send("0"); }, size_line, ""},
      {"3 GB", nullptr, "备份.dat", [](ServerSide& peer) { peer.send("3221225472"); }, size_line, ""},
      {"no size", nullptr, "备份.dat", [](ServerSide& peer) { peer.close(); }, size_line, "error:0"},
      {"a silent server", nullptr, "备份.dat", [](ServerSide&) {}, size_line, ""},
      {"a break", nullptr, "备份.dat",
       [](ServerSide& peer) {
         announce(peer, "2000");
         peer.send("half");
         peer.close();
       },
       size_line, "error:0", "half"},
      {"silence in the middle", nullptr, "备份.dat",
       [](ServerSide& peer) {
         announce(peer, "2000");
         peer.send("half");
       },
       size_line, "", "half"},
  };
  desktop_.open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::filesystem::remove(std::filesystem::path(u8"备份.dat"));
    if (c.address != nullptr) {
      set_system_svr_ip(c.address);
    } else {
      point_to(server_.address());
    }
    BackupTransfer& transfer = start(c.path);
    std::optional<ServerSide> peer;
    if (c.serve != nullptr) c.serve(peer.emplace(requested()));
    EXPECT_TRUE(ends(transfer));
    EXPECT_THAT(take_log(), ElementsAre(AllOf(StartsWith(c.line), EndsWith(c.line_end))));
    EXPECT_EQ(received(), c.kept);
  }
  EXPECT_EQ(desktop_.closed(), 0);
  EXPECT_THAT(desktop_.titles(), IsEmpty());
}

TEST_F(BackupReception, ClosingTheWindowCancels) {
  for (const std::string_view sent : {"", "half"}) {
    desktop_.open();
    BackupTransfer& transfer = start("备份.dat");
    ServerSide peer = requested();
    if (!sent.empty()) announce(peer, "2000");
    peer.send(sent);
    EXPECT_FALSE(transfer.wait(200));
    desktop_.open(false);
    EXPECT_TRUE(transfer.wait(1'500));
    EXPECT_EQ(received(), sent);
  }
  EXPECT_EQ(desktop_.closed(), 0);
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(BackupReception, TransfersAtOnceShareTheWindowUntilItIsRenamed) {
  desktop_.open();
  const std::string bytes(200 * 1024, 'x');
  BackupTransfer& first = start("first.dat", 1);
  BackupTransfer& second = start("second.dat", 2);
  std::optional<ServerSide> peers[2];
  for (auto& peer : peers) announce(peer.emplace(requested()), "204800");
  peers[0]->send(bytes.substr(1024));
  while (desktop_.title() == progress_caption) std::this_thread::yield();

  BackupTransfer& third = start("备份.dat", 3);
  ServerSide late = requested();
  announce(late, "1000");
  EXPECT_TRUE(ends(third));
  EXPECT_EQ(received(), "");

  peers[0]->send(bytes.substr(0, 1024));
  peers[1]->send(bytes);
  EXPECT_TRUE(ends(first) && ends(second));
  EXPECT_TRUE(read_file("first.dat") == bytes);
  EXPECT_TRUE(read_file("second.dat") == bytes);
  EXPECT_EQ(desktop_.closed(), 2);
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(BackupReception, NeedsARequest) {
  EXPECT_EQ(StartRecvBKFile(nullptr), nullptr);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!ThreadRecvBkFile   error:")));
}

}  // namespace
}  // namespace consoledb
