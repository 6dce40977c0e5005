#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

#include "consoledb/session.h"
#include "platform/local_time.h"
#include "platform/paths.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using ErrorLog = test::WorkingDirectory;

TEST_F(ErrorLog, AnEntryIsATimestampAndTheMessageAsItIs) {
  platform::replace_local_clock([] { return platform::LocalTime{2026, 1, 2, 3, 4, 5, 6}; });
  EXPECT_EQ(WriteLog("no break %d", 7), 10);
  EXPECT_EQ(WriteLog("中%s\n", "文"), 5);
  EXPECT_EQ(read_log(), "20260102 03:04:05:006  no break 720260102 03:04:05:006  中文\n");
  take_log();
  std::filesystem::create_directory(platform::error_log_path());
  EXPECT_EQ(WriteLog("lost\n"), 0);
}

TEST_F(ErrorLog, TheDesktopHearsEachEntryAlsoOneThatTheFileDoesNotTakeAndMayThrow) {
  struct Listener : test::FakeDesktop {
    void hear_log_line(const char* line) override {
      shown.emplace_back(line);
      throw std::runtime_error("deaf");
    }
  } desktop;
  get_global_initdb()->desktop = &desktop;
  EXPECT_EQ(WriteLog("%s %d\n", "line", 1), 7);
  take_log();
  std::filesystem::create_directory(platform::error_log_path());
  WriteLog("lost");
  get_global_initdb()->desktop = nullptr;
  EXPECT_THAT(desktop.shown, testing::ElementsAre("line 1\n", "lost"));
}

std::string this_minute() {
  const std::time_t now = std::time(nullptr);
  char text[32] = "";
  std::strftime(text, sizeof text, "%Y%m%d %H:%M:", std::localtime(&now));
  return text;
}

TEST_F(ErrorLog, TheSystemClockIsLocalTime) {
  const std::string before = this_minute();
  WriteLog("x");
  EXPECT_THAT(read_log(), testing::AnyOf(testing::StartsWith(before), testing::StartsWith(this_minute())));
}

}  // namespace
}  // namespace consoledb
