#include "serverlink/backup_reception.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "footprint.h"
#include "platform/host_address.h"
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

class BackupReception : public test::LinkTest {
 protected:
  BackupReception() {
    serverlink::reception_times() = {.start = 20, .next_bytes = {.silence = 2'000, .glance = 100}};
    desktop_.window = progress_caption;
    point_to(files_.address());
  }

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
    ServerSide peer = files_.accept();
    EXPECT_EQ(peer.read(140).size(), 140U);
    return peer;
  }
  /// Sends a size, and lets it arrive alone.
  static void announce(ServerSide& peer, const char* size) {
    peer.send(size);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  static void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
  static bool ends(BackupTransfer& transfer) { return transfer.wait(test::patience_milliseconds); }
  static std::string received() {
    std::ifstream file(std::filesystem::path(u8"备份.dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  SystemServer files_{serverlink::backup_port};
};

TEST_F(BackupReception, FetchesAFileAndShowsTheProgress) {
  BackupTransfer& transfer = start("备份.dat");
  ServerSide peer = files_.accept();
  BackupRequest request{.values = {7, -2}};
  EXPECT_EQ(peer.read(140), bytes_of(request));
  std::string bytes(250 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  announce(peer, "256000");
  peer.send(bytes + "beyond the size");
  EXPECT_TRUE(ends(transfer));
  EXPECT_TRUE(received() == bytes);
  // Receives that bring less than a chunk add to their number.
  std::vector<std::string> shown = desktop_.take(desktop_.shown);
  ASSERT_THAT(shown, testing::SizeIs(testing::Ge(3U)));
  EXPECT_EQ(shown.back(), "closed");
  shown.pop_back();
  EXPECT_THAT(shown, testing::Each(StartsWith("已接收：")));
  EXPECT_EQ(peer.read_to_end(), "");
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
  const std::string content = "Console!ThreadRecvBkFile        接收文件内容 ";
  const auto half = [](ServerSide& peer) {
    announce(peer, "2000");
    peer.send("half");
  };
  const Case cases[] = {
      {"no address", "", "备份.dat", nullptr, connect_line, " ip=0.0.0.0"},
      {"an address of more than 15 bytes", "0000000000000009", "备份.dat", nullptr, connect_line, " ip=0.0.0.0"},
      {"nobody listens", "2130706499", "备份.dat", nullptr, connect_line, " ip=127.0.0.67"},
      {"a missing folder", nullptr, "missing/备份.dat", [](ServerSide&) {},
       "Console!ThreadRecvBkFile      解密流程接收文件 打开文件：missing/备份.dat   error:", ""},
      {"no bytes", nullptr, "备份.dat", [](ServerSide& peer) { peer.send("0"); }, size_line, "error:0"},
      {"no size", nullptr, "备份.dat", [](ServerSide& peer) { peer.close(); }, size_line, "error:0"},
      {"a silent server", nullptr, "备份.dat", [](ServerSide&) {}, size_line, ""},
      {"a break", nullptr, "备份.dat",
       [&](ServerSide& peer) {
         half(peer);
         peer.close();
       },
       content + "连接断开：备份.dat", "error:0", "half"},
      {"silence in the middle", nullptr, "备份.dat", half, content + "服务器无响应：备份.dat", "", "half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::filesystem::remove(std::filesystem::path(u8"备份.dat"));
    if (c.address != nullptr) {
      set_system_svr_ip(c.address);
    } else {
      point_to(files_.address());
    }
    BackupTransfer& transfer = start(c.path);
    std::optional<ServerSide> peer;
    if (c.serve != nullptr) c.serve(peer.emplace(requested()));
    EXPECT_TRUE(ends(transfer));
    EXPECT_THAT(take_log(), ElementsAre(AllOf(StartsWith(c.line), EndsWith(c.line_end))));
    EXPECT_EQ(received(), c.kept);
  }
  EXPECT_THAT(desktop_.shown, IsEmpty());
}

TEST_F(BackupReception, ClosingTheWindowCancels) {
  for (const std::string_view sent : {"", "half"}) {
    desktop_.window_stays = true;
    BackupTransfer& transfer = start("备份.dat");
    ServerSide peer = requested();
    if (!sent.empty()) announce(peer, "2000");
    peer.send(sent);
    EXPECT_FALSE(transfer.wait(200));
    desktop_.window_stays = false;
    EXPECT_TRUE(transfer.wait(1'500));
    EXPECT_EQ(received(), sent);
  }
  EXPECT_THAT(desktop_.shown, IsEmpty());
}

TEST_F(BackupReception, TransfersAtOnceShareTheWindowUntilItIsRenamed) {
  const std::string bytes(200 * 1024, 'x');
  BackupTransfer& first = start("first.dat", 1);
  BackupTransfer& second = start("second.dat", 2);
  std::optional<ServerSide> peers[2];
  for (auto& peer : peers) announce(peer.emplace(requested()), "204800");
  peers[0]->send(bytes.substr(1024));
  EXPECT_THAT(desktop_.take(desktop_.shown), testing::Each(StartsWith("已接收：")));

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
  EXPECT_EQ(std::ranges::count(desktop_.shown, "closed"), 2);
}

TEST_F(BackupReception, LittleIsKeptOfThoseThatHaveEnded) {
  constexpr int transfers = 50;
  set_system_svr_ip("");
  std::thread([] {}).join();  // what a process keeps of its first thread
  const std::ptrdiff_t handles = test::handle_count() + test::handles_of_an_ended_thread;
  const std::ptrdiff_t mappings = test::mapping_count();
  BackupTransfer* last = nullptr;
  for (int i = 0; i < transfers; ++i) {
    last = &start("备份.dat");  // and nobody waits for those before
    while (read_log().empty()) rest();
    take_log();
  }
  EXPECT_TRUE(ends(*last));
  EXPECT_LE(test::handle_count(), handles);
  EXPECT_LT(test::mapping_count(), mappings + transfers);
}

TEST_F(BackupReception, NeedsARequest) {
  EXPECT_EQ(StartRecvBKFile(nullptr), nullptr);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!ThreadRecvBkFile   error:")));
}

}  // namespace
}  // namespace consoledb
