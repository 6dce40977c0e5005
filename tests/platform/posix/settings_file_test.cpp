#include "platform/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/world.h"

namespace consoledb::platform {
namespace {

namespace fs = std::filesystem;

using SettingsFile = test::WorkingDirectory;

TEST_F(SettingsFile, ANewOneHasTheRightsThatTheMaskLeaves) {
  fs::remove("QDSet.ini");
  const mode_t mask = ::umask(027);
  EXPECT_TRUE(write_setting("Server", "Account", "x"));
  EXPECT_EQ(::umask(mask), 027U);
  EXPECT_EQ(fs::status("QDSet.ini").permissions(), fs::perms(0640));
}

TEST_F(SettingsFile, IsWrittenWhereALinkLeads) {
  fs::rename("QDSet.ini", "elsewhere.ini");
  fs::create_symlink("elsewhere.ini", "QDSet.ini");
  fs::permissions("elsewhere.ini", fs::perms(0640));
  EXPECT_TRUE(write_setting("Server", "Account", "x"));
  EXPECT_TRUE(is_symlink(fs::symlink_status("QDSet.ini")));
  EXPECT_EQ(read_setting("Server", "Account", ""), "x");
  EXPECT_EQ(fs::status("elsewhere.ini").permissions(), fs::perms(0640));

  fs::remove("elsewhere.ini");
  fs::create_symlink("QDSet.ini", "elsewhere.ini");  // a ring cannot be opened, not even by root
  EXPECT_EQ(read_setting_integer("DataServer", "Port", 3006), 3006);
  EXPECT_FALSE(write_setting("DataServer", "Dip", "lost"));
  EXPECT_TRUE(is_symlink(fs::symlink_status("QDSet.ini")));
}

}  // namespace
}  // namespace consoledb::platform
