#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <array>

namespace consoledb::platform {
namespace {

TEST(ProfileText, AWriteKeepsEveryOtherByte) {
  const std::array<const char*, 4> cases[] = {
      {"[A]\r\nk=1\r\nk2=2\r\n\r\n[B]\r\nb=1\r\n", "A", "new", "[A]\r\nk=1\r\nk2=2\r\nnew=V\r\n\r\n[B]\r\nb=1\r\n"},
      {"[A]\r\nk=1\r\n", "a", "K", "[A]\r\nk=V\r\n"},
      {"[A]\n k = 1 ; c\n; comment\n\n[B]\nb=1", "A", "k", "[A]\n k = V\n; comment\n\n[B]\nb=1"},
      {"[A]\nk=1\n\n[B]\nb=1", "B", "new", "[A]\nk=1\n\n[B]\nb=1\nnew=V"},
      {"[A]\nk=1", "C", "c", "[A]\nk=1\n[C]\nc=V\n"},
      {"", "A", "k", "[A]\r\nk=V\r\n"},
      {"[A]", "A", "k", "[A]\r\nk=V"},
      {"[A]\r\nk\r\n", "A", "k", "[A]\r\nk=V\r\n"},
      {"[A]\r\nk=\"old\"\r\n", "A", "k", "[A]\r\nk=V\r\n"},
      {"[A]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\n", "A", "k", "[A]\r\nk=V\r\nk=2\r\n[A]\r\nk=3\r\n"},
      {"[A]\r\n;k=1\r\n\r\n;b\r\n", "A", "k", "[A]\r\n;k=1\r\n\r\n;b\r\nk=V\r\n"},
      {"\xEF\xBB\xBF[A]\r\nk=\xC4\r\nx=\xD6\xD0\r\n", "A", "k", "\xEF\xBB\xBF[A]\r\nk=V\r\nx=\xD6\xD0\r\n"},
  };
  for (const auto& [before, section, key, after] : cases) {
    EXPECT_EQ(set_profile_value(before, section, key, "V"), after);
    EXPECT_EQ(find_profile_value(after, section, key), "V") << after;
  }
}

}  // namespace
}  // namespace consoledb::platform
