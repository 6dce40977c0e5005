#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/world.h"

namespace consoledb::platform {
namespace {

using UnreadableSettings = test::WorkingDirectory;

TEST_F(UnreadableSettings, AreNotTouched) {
  std::filesystem::remove("QDSet.ini");
  std::filesystem::create_symlink("QDSet.ini", "QDSet.ini");  // cannot be opened, not even by root
  EXPECT_EQ(read_setting_integer("DataServer", "Port", 3006), 3006);
  EXPECT_FALSE(write_setting("DataServer", "Dip", "lost"));
  EXPECT_TRUE(is_symlink(std::filesystem::symlink_status("QDSet.ini")));
}

TEST_F(UnreadableSettings, ALinkStaysALink) {
  std::filesystem::rename("QDSet.ini", "elsewhere.ini");
  std::filesystem::create_symlink("elsewhere.ini", "QDSet.ini");
  std::filesystem::permissions("elsewhere.ini", std::filesystem::perms(0640));
  EXPECT_TRUE(write_setting("Server", "Account", "x"));
  EXPECT_TRUE(is_symlink(std::filesystem::symlink_status("QDSet.ini")));
  EXPECT_EQ(read_setting("Server", "Account", ""), "x");
  EXPECT_EQ(std::filesystem::status("elsewhere.ini").permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace consoledb::platform
