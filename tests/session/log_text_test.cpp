#include "session/log_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace consoledb {
namespace {

TEST(LogText, ConversionsAreConsumed) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"}, {"a%sb%dc", "abc"},     {"100%%", "100%"},          {"%-08.3lfx", "x"},
      {"%*.*s!", "!"},    {"end%", "end%"},       {"end%-5.", "end%-5."},     {"%5'", "%5'"},
      {"%%s", "%s"},      {"部门%d中", "部门中"}, {"%\xD6\xD0", "%\xD6\xD0"},
  };
  for (const auto& [text, logged] : cases) EXPECT_EQ(without_conversions(text), logged) << text;
}

}  // namespace
}  // namespace consoledb
