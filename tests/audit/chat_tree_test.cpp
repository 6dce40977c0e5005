#include <gmock/gmock.h>

#include "consoledb/audit.h"
#include "session/query.h"
#include "tests/support/tree_text.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using test::lines;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ChatTree : public test::SessionTest {
 protected:
  ChatTree() {
    add_department(1, "总部", 2);
    add_department(2, "研发部", 1);  // a ring
    add_department(3, "一组", 1);
    add_client({.hdid = 11, .department = 1, .user = "王伟", .pc = "PC11"});
    add_client({.hdid = 12, .department = 1, .pc = "PC12"});
    server.run(
        "insert into QD_Get_Chat(HDID,tool,RemoveName) values(11,'阿里旺旺','赵强'),(11,'Sina Uc','钱'),"
        "(11,'QQ','李芳'),(11,'MSN','李芳'),(11,'MSN','李芳'),(11,'Skype','孙'),(12,'QQ','')");
  }
};

TEST_F(ChatTree, ShowsDepartmentsClientsAndRemoteParties) {
  ui::MemoryTree tree;
  get_global_initdb()->accountType = 6;  // sees no department, and yet all clients here
  insert_chat_tree_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部#0:1", ".PC12#1:12", "..#4:0", ".王伟#1:11", "..李芳#3:0", "..李芳#4:0",
                                       "..钱#3:0", "..赵强#3:0", ".一组#0:3"));
  EXPECT_EQ(tree.redraw().suspensions(), 0);
  EXPECT_EQ(tree.redraw().repaints(), 1);
  // The parties can be asked for in the middle of another result.
  session::Rows rows = session::query(session::main_db(), "Main ", "select 1 union select 2");
  ASSERT_NE(rows.begin(), rows.end());
  ui::MemoryTree parties;
  insert_chat_tree_msg(&parties, nullptr, 11);
  EXPECT_THAT(lines(parties), testing::SizeIs(4));
  EXPECT_EQ(is_conn_enable(11), 0);
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(ChatTree, FailuresKeepWhatStandsAndOneProgramsFailureIsItsOwn) {
  struct : ui::MemoryTree {
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) override {
      return image < 3 ? MemoryTree::InsertItem(text, image, selectedImage, parent) : nullptr;
    }
  } tree;  // refuses the parties
  insert_chat_tree_usr(&tree, nullptr, 1, 1);
  const std::string parties = "Console!CRecordChatFormview::InsertChatMess ";
  const auto qq = StartsWith(parties + " QQ error:");
  EXPECT_THAT(take_log(), ElementsAre(qq, StartsWith(parties + "MSN  error:"), qq, StartsWith(parties + " Sina error:"),
                                      StartsWith(parties + " 阿里旺旺 error:")));
  alter_schema("drop table QD_client_Info");
  insert_chat_tree_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("PC12#1:12", "王伟#1:11", "总部#0:1", ".一组#0:3"));
  EXPECT_THAT(take_log(), testing::SizeIs(2));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb
