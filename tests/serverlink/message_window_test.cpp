#include "serverlink/message_window.h"

#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using MessageWindow = test::LinkTest;

TEST_F(MessageWindow, IsKnownByTheCaptionAndABlank) {
  for (const char* caption : {"控制台", "", "blank "}) {
    set_dll_caption_j(caption);
    EXPECT_EQ(db.consoleCaption, (std::string(caption) + " ").c_str());
    EXPECT_EQ(serverlink::message_window_caption(), db.consoleCaption);
  }
}

}  // namespace
}  // namespace consoledb
