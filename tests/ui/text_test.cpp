#include "ui/text.h"

#include <gtest/gtest.h>

namespace consoledb::ui {
namespace {

TEST(Text, CrossesTheBorder) {
  const char* utf8 = "\xE4\xB8\xAD\x61\xE9\x95\x95";  // 中a镕
  EXPECT_EQ(to_gbk(utf8), "中a镕");
  EXPECT_EQ(to_utf8("中a镕"), utf8);
  EXPECT_EQ(to_utf8("a\x91"), "a\xEF\xBF\xBD");
  EXPECT_EQ(to_utf8("\xff!"), "\xEF\xBF\xBD!");
  EXPECT_EQ(to_gbk("\xF0\x9F\x98\x80!\xC3"), "?!?");
  const std::string long_text(100'000, 'x');
  EXPECT_EQ(to_utf8(CString(long_text)), long_text);
}

}  // namespace
}  // namespace consoledb::ui
