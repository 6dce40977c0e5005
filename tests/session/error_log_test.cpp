#include <gmock/gmock.h>

#include <cstdio>
#include <ctime>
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
  int part[7] = {};
  char rest[4] = "";
  ASSERT_EQ(std::sscanf(read_log().c_str(), "%4d%2d%2d %2d:%2d:%2d:%3d  %3s", &part[0], &part[1], &part[2], &part[3],
                        &part[4], &part[5], &part[6], rest),
            8);
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  EXPECT_EQ(part[0], local.tm_year + 1900);
  EXPECT_EQ(part[1], local.tm_mon + 1);
  EXPECT_NEAR(part[3] * 60 + part[4], local.tm_hour * 60 + local.tm_min, 1);
  EXPECT_STREQ(rest, "x");
}

}  // namespace
}  // namespace consoledb
