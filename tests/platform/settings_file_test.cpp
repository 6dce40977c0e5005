#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "consoledb/session.h"
#include "tests/support/world.h"

namespace consoledb::platform {
namespace {

using Settings = test::WorkingDirectory;

TEST_F(Settings, AreReadByTheProfileRules) {
  write_file(
      "QDSet.ini",
      "outside=1\r\n[ A ]\r\nkey = v1 \r\nkey=v2\r\n;c=1\r\nquoted=\" q \"\r\nsingle=' s '\r\nmixed=\"a'\r\n"
      "open=\"a\r\ndouble=\"\"x\"\"\r\none=\"\r\nempty=\r\nemptyquoted=\"\"\r\nnovalue\r\neq=a=b\r\nsemi=2 ; tail\r\n"
      "\ttab\t=\tt\t\r\nlf=2\ncr=3\rlast=4\r\n[A]\r\nlate=1\r\n[B\r\nb=1\r\n[C]]x\r\nc=中文\r\n  [D]  "
      "rest\r\nd=5\r\n[a]\r\nlater=1");
  const std::array<const char*, 3> cases[] = {
      {"A", "key", "v1"},     {"a", "KEY", "v1"},        {"A", "c", "-"},          {"A", "quoted", " q "},
      {"A", "single", " s "}, {"A", "mixed", "\"a'"},    {"A", "open", "\"a"},     {"A", "double", "\"x\""},
      {"A", "one", "\""},     {"A", "empty", ""},        {"A", "emptyquoted", ""}, {"A", "novalue", "-"},
      {"A", "eq", "a=b"},     {"A", "semi", "2 ; tail"}, {"A", "tab", "t"},        {"A", "lf", "2"},
      {"A", "cr", "3"},       {"A", "last", "4"},        {"A", "late", "-"},       {"A", "later", "-"},
      {"B", "b", "-"},        {"C]", "c", "中文"},       {"D", "d", "5"},          {"E", "e", "-"},
      {"A", "outside", "-"},
  };
  for (const auto& [section, key, value] : cases)
    EXPECT_EQ(read_setting(section, key, "-"), value) << section << "." << key;
}

TEST_F(Settings, NumbersAreReadByTheProfileRules) {
  const std::pair<const char*, int> cases[] = {
      {"70000", 70000},   {"-5", -5},        {"12abc", 12}, {"abc", 0},  {"", 77},    {"0x1F", 31},
      {"+7", 7},          {" 8 ", 8},        {"\"9\"", 9},  {"010", 10}, {"0b11", 3}, {"0o17", 15},
      {"4294967295", -1}, {"8589934599", 7}, {"- 5", 0},    {"--5", 0},  {"0X1F", 0},
  };
  for (const auto& [text, number] : cases) {
    write_file("QDSet.ini", std::string("[I]\r\nk=") + text + "\r\n");
    EXPECT_EQ(read_setting_integer("I", "k", 77), number) << text;
  }
}

TEST_F(Settings, AreReadAfreshAndWrittenAsGiven) {
  std::filesystem::remove("QDSet.ini");
  set_database_ip("not an address");
  set_system_svr_ip("-1062731519");
  set_system_last_account("\"引号\\");
  EXPECT_EQ(read_file("QDSet.ini"),
            "[DataServer]\r\nDip=not an address\r\n[Server]\r\nSip=-1062731519\r\nAccount=\"引号\\\r\n");
  EXPECT_EQ(get_database_ip(), "not an address");
  EXPECT_EQ(get_system_svr_ip_dword(), "-1062731519");
  EXPECT_EQ(get_last_system_logon_account(), "\"引号\\");

  write_setting("A", "long", std::string(1000, 'x'));
  EXPECT_EQ(read_setting("A", "long", ""), std::string(259, 'x'));
}

TEST_F(Settings, WhatIsNoFileHasNoKeysAndIsNotTouched) {
  std::filesystem::remove("QDSet.ini");
  std::filesystem::create_directory("QDSet.ini");
  EXPECT_EQ(get_database_ip(), "127.0.0.1");
  EXPECT_EQ(get_database_svr_port(), 3006);
  EXPECT_FALSE(write_setting("A", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory("QDSet.ini"));
}

}  // namespace
}  // namespace consoledb::platform
