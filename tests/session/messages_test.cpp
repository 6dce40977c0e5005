#include <gmock/gmock.h>

#include "tests/support/fake_desktop.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;

class Messages : public test::WorkingDirectory {
 protected:
  Messages() {
    get_global_initdb()->desktop = &desktop;
    init_database_server(&desktop, "标题");
  }
  test::FakeDesktop desktop;
};

TEST_F(Messages, GoToTheDesktop) {
  EXPECT_EQ(simplemsgbox(3), message_box::yes);
  simplemsgboxstr("文");
  EXPECT_EQ(simplemsgboxstryesno("删除？"), message_box::yes);
  simplemsgbox(0);
  simplemsgbox(254);
  simplemsgbox(255);
  EXPECT_THAT(desktop.shown,
              ElementsAre("标题|sss|48", "标题|文|48", "标题|删除？|52", "标题||48",
                          "标题|" + std::string(254, 's') + "|48", "标题|" + std::string(254, 's') + "|48"));
}

TEST_F(Messages, ADesktopThatFailsIsLogged) {
  desktop.throws = true;
  EXPECT_EQ(simplemsgbox(1), 0);
  EXPECT_EQ(simplemsgboxstryesno("?"), message_box::no);
  EXPECT_EQ(take_log().size(), 2U);
}

}  // namespace
}  // namespace consoledb
