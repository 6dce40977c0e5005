#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;

/// Notes what it is asked and answers as it is told.
class FakeDesktop : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override {
    if (throws) throw std::runtime_error("no screen");
    shown.push_back(std::string(caption) + "|" + text + "|" + std::to_string(style));
    return answer;
  }
  int load_string(void* module, unsigned id, char* buffer, int size) override {
    EXPECT_EQ(module, this);
    const std::string text(id, 's');
    std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size));  // does not terminate what it cuts
    return static_cast<int>(text.size());
  }

  std::vector<std::string> shown;
  int answer = message_box::yes;
  bool throws = false;
};

class Messages : public test::WorkingDirectory {
 protected:
  Messages() {
    get_global_initdb()->desktop = &desktop;
    init_database_server(&desktop, "标题");
  }
  FakeDesktop desktop;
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
