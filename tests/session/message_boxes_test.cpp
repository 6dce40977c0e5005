#include <gmock/gmock.h>

#include "tests/support/fake_desktop.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using Messages = test::WorkingDirectory;

TEST_F(Messages, GoToTheDesktopWhoseFailuresAreLogged) {
  test::FakeDesktop desktop;
  get_global_initdb()->desktop = &desktop;
  init_database_server(&desktop, "标题");
  simplemsgboxstr("文");
  EXPECT_EQ(simplemsgboxstryesno("删除？"), message_box::yes);
  for (const unsigned id : {0U, 254U, 255U}) EXPECT_EQ(simplemsgbox(id), message_box::yes);
  const std::string longest = "标题|" + std::string(254, 's') + "|48";
  EXPECT_THAT(desktop.shown, testing::ElementsAre("标题|文|48", "标题|删除？|52", "标题||48", longest, longest));

  desktop.throws = true;
  EXPECT_EQ(simplemsgbox(1), 0);
  EXPECT_EQ(simplemsgboxstryesno("?"), message_box::no);
  EXPECT_THAT(take_log(), testing::ElementsAre(testing::StartsWith("Console!simplemsgbox   error:"),
                                               testing::StartsWith("Console!simplemsgboxstryesno   error:")));
}

}  // namespace
}  // namespace consoledb
