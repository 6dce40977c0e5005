#include <gmock/gmock.h>

#include <filesystem>

#include "consoledb/session.h"
#include "platform/local_time.h"
#include "platform/paths.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using ErrorLog = test::WorkingDirectory;

platform::LocalTime early() { return {2026, 1, 2, 3, 4, 5, 6}; }

TEST_F(ErrorLog, AnEntryIsATimestampAndTheMessageAsItIs) {
  platform::replace_local_clock(early);
  EXPECT_EQ(WriteLog("no break %d", 7), 10);
  EXPECT_EQ(WriteLog("中%s\n", "文"), 5);
  EXPECT_EQ(read_log(), "20260102 03:04:05:006  no break 720260102 03:04:05:006  中文\n");
}

TEST_F(ErrorLog, AnEntryThatCannotBeWrittenIsDropped) {
  std::filesystem::create_directory(platform::error_log_path());
  EXPECT_EQ(WriteLog("lost\n"), 0);
}

TEST_F(ErrorLog, TheSystemClockIsLocalTime) {
  WriteLog("x\n");
  EXPECT_THAT(read_log(), testing::ContainsRegex("^20[0-9]{6} [0-2][0-9]:[0-5][0-9]:[0-6][0-9]:[0-9]{3}  x\n$"));
}

}  // namespace
}  // namespace consoledb
