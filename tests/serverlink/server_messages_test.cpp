#include "serverlink/server_messages.h"

#include <filesystem>
#include <thread>

#include "consoledb/serverlink.h"
#include "query/query.h"
#include "tests/support/export_test.h"
#include "tests/support/fake_desktop.h"

namespace consoledb::serverlink {
namespace {

using test::ElementsAre;
using test::IsEmpty;
using test::StartsWith;

class ServerMessages : public test::ExportTest {
 protected:
  ServerMessages() {
    set_dll_caption_j("控制台");
    desktop.window = "控制台 ";
    add_client({.hdid = 7, .department = 1, .user = "慭云"});
  }
  /// What the desktop was shown for a message.
  std::vector<std::string> shown(std::uint16_t code, std::int32_t parameter = 0, const std::string& payload = "p") {
    desktop.shown.clear();
    handle({code, parameter, payload}, desktop, stop);
    return desktop.shown;
  }

  test::FakeDesktop desktop;
  platform::StopSignal stop;
};

TEST_F(ServerMessages, EachCodeHasItsHandling) {
  struct Case {
    std::uint16_t code;
    std::int32_t parameter;
    std::vector<std::string> shown;
  };
  const std::string bytes("a\0b", 3);
  for (const Case& c :
       std::initializer_list<Case>{{101, 0, {"101|" + bytes}},
                                   {102, 0, {"102|" + bytes}},
                                   {103, 0, {"103|" + bytes}},
                                   {104, 0, {"104|" + bytes}},
                                   {105, 0, {"105|" + bytes}},
                                   {111, 5, {"111|null"}},
                                   {111, 0, {"拒绝|该用户谢绝了您的远程协助请求，如果需要可以使用强制远程协助。|0"}},
                                   {113, 7, {"远程消息|<慭云> 收到了消息。|0"}},
                                   {113, 8, {}},
                                   {131, 0, {"131|" + bytes}},
                                   {135, 0, {"135|" + bytes}},
                                   {145, 0, {"145|" + bytes}},
                                   {0, 0, {}},
                                   {100, 0, {}},
                                   {106, 0, {}},
                                   {112, 0, {}},
                                   {1000, 0, {}}}) {
    EXPECT_EQ(shown(c.code, c.parameter, bytes), c.shown) << c.code;
  }
  EXPECT_THAT(desktop.debug_texts, ElementsAre("Console!文件全盘加密解密", "Console!网络共享文件"));
  EXPECT_EQ(read_file("netstat.txt"), bytes);
  EXPECT_THAT(shown(102, 0, ""), ElementsAre("102|"));
  EXPECT_TRUE(usable());
}

TEST_F(ServerMessages, WithoutAWindowOnlyTheFileIsWritten) {
  for (const bool goes_away : {false, true}) {
    desktop.window = goes_away ? "控制台 " : "控制台";
    desktop.window_stays = !goes_away;
    write_file("netstat.txt", "what was there before, and longer");
    EXPECT_THAT(shown(101, 0, "new"), IsEmpty());
    EXPECT_EQ(read_file("netstat.txt"), "new");
    EXPECT_THAT(shown(111, 5), IsEmpty());
  }
}

TEST_F(ServerMessages, AStopIsSeenBetweenAnyTwoCalls) {
  const std::vector<std::string> all = {"find_window", "is_window", "forward_message"};
  for (std::size_t last = 0; last <= all.size(); ++last) {
    std::vector<std::string> calls;
    desktop.on_call = [&](std::string_view member) {
      calls.emplace_back(member);
      if (calls.size() == last) stop.raise();
    };
    if (last == 0) stop.raise();
    shown(102);
    EXPECT_EQ(calls, std::vector(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(last)));
    stop.clear();
  }
}

TEST_F(ServerMessages, AFileThatCannotBeOpenedIsLeftOut) {
  std::filesystem::create_directory("netstat.txt");
  EXPECT_THAT(shown(101), ElementsAre("101|p"));
}

TEST_F(ServerMessages, FailuresOfTheLookUpAreLogged) {
  server.run("update QD_client_Info set UserName='%s%n'");
  EXPECT_THAT(shown(113, 7), ElementsAre("远程消息|<%s%n> 收到了消息。|0"));
  desktop.on_call = [&](auto) { EXPECT_TRUE(usable()) << "the connection is free while the box is shown"; };
  EXPECT_EQ(shown(113, 7).size(), 1U);
  desktop.on_call = nullptr;
  server.kill_module_connections();
  EXPECT_EQ(shown(113, 7).size(), 1U) << "over a restored connection";
  desktop.throws = true;
  EXPECT_THAT(shown(113, 7), IsEmpty());
  EXPECT_THAT(shown(111, 0), IsEmpty());
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Console!ReceiveThread(LPVOID Lparam)113   error:")));
  EXPECT_THAT(desktop.debug_texts, ElementsAre(StartsWith("Console!接收异常:")));
  EXPECT_TRUE(usable());

  alter_schema("drop table QD_client_Info");
  EXPECT_THAT(shown(113, 7), IsEmpty());
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!ReceiveThread(LPVOID Lparam)113  mysql_real_query error:Table")));
}

TEST_F(ServerMessages, TheLookUpWaitsForALongListAndBothSucceed) {
  std::thread receiver;
  int rows_read = 0;
  {
    Rows rows = query(main_db(), "List ", "select seq from seq_1_to_20000");
    for ([[maybe_unused]] const Row& row : rows) {
      if (++rows_read == 1) receiver = std::thread([&] { handle({113, 7, ""}, desktop, stop); });
      if (rows_read % 1000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(rows.ok());
  }
  receiver.join();
  EXPECT_EQ(rows_read, 20000);
  EXPECT_THAT(desktop.shown, ElementsAre("远程消息|<慭云> 收到了消息。|0"));
}

TEST_F(ServerMessages, TheLookUpDoesNotWaitOnceItIsToStop) {
  const auto look_up_and_stop = [&] {
    std::thread receiver([&] { handle({113, 7, ""}, desktop, stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.raise();
    receiver.join();
    stop.clear();
  };
  {
    const Rows rows = query(main_db(), "List ", "select seq from seq_1_to_20000");
    look_up_and_stop();
  }
  server.run("lock tables QD_client_Info write");
  look_up_and_stop();
  EXPECT_TRUE(usable()) << "while the server still keeps the look-up waiting";
  server.run("unlock tables");
  EXPECT_EQ(shown(113, 7).size(), 1U);
}

}  // namespace
}  // namespace consoledb::serverlink
