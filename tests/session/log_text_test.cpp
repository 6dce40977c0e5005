#include "session/log_text.h"

#include <gtest/gtest.h>

namespace consoledb::session {
namespace {

TEST(LogText, ConversionsAreConsumed) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {Case{"plain", "plain"},
                        {"%s", ""},
                        {"a%sb%dc", "abc"},
                        {"100%%", "100%"},
                        {"%-08.3lfx", "x"},
                        {"%*.*s!", "!"},
                        {"%n%n", ""},
                        {"end%", "end%"},
                        {"end%-5.", "end%-5."},
                        {"%5'", "%5'"},
                        {"%%s", "%s"},
                        {"部门%d中", "部门中"},
                        {"%\xD6\xD0", "%\xD6\xD0"}}) {
    EXPECT_EQ(without_conversions(c.text), c.logged) << c.text;
  }
}

}  // namespace
}  // namespace consoledb::session
