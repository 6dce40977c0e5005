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
  void add_sample() {
    add_department(1, "总部", 2);
    add_department(2, "研发部", 1);  // a ring
    add_department(3, "一组", 1);
    add_client({.hdid = 11, .department = 1, .user = "王伟", .pc = "PC11"});
    add_client({.hdid = 12, .department = 1, .pc = "PC12"});
    server.run(
        "insert into QD_Get_Chat(HDID,tool,RemoveName) values(11,'阿里旺旺','赵强'),(11,'Sina Uc','钱'),"
        "(11,'QQ','李芳'),(11,'MSN','李芳'),(11,'MSN','李芳'),(11,'Skype','孙'),(12,'QQ','')");
  }

  ui::MemoryTree tree;
};

TEST_F(ChatTree, ShowsDepartmentsClientsAndRemoteParties) {
  add_sample();
  get_global_initdb()->accountType = 6;  // sees no department, and yet all clients here
  insert_chat_tree_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部#0:1", ".PC12#1:12", "..#4:0", ".王伟#1:11", "..李芳#3:0", "..李芳#4:0",
                                       "..钱#3:0", "..赵强#3:0", ".一组#0:3"));
  tree.DeleteAllItems();
  insert_chat_tree_usr(&tree, nullptr, 1, 0);
  EXPECT_EQ(lines(tree).size(), 7U);
  EXPECT_THAT(take_log(), IsEmpty());
  {
    // The parties can be asked for in the middle of another result.
    session::Rows rows = session::query(session::main_db(), "Main ", "select 1 union select 2");
    ASSERT_NE(rows.begin(), rows.end());
    ui::MemoryTree parties;
    insert_chat_tree_msg(&parties, nullptr, 11);
    EXPECT_EQ(lines(parties).size(), 4U);
    EXPECT_EQ(is_conn_enable(11), 0);
  }
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_EQ(tree.redraw().suspensions(), 0);
  EXPECT_EQ(tree.redraw().repaints(), 3);
}

TEST_F(ChatTree, FailuresKeepWhatStandsAndOneProgramsFailureIsItsOwn) {
  add_sample();
  const std::string parties = "Console!CRecordChatFormview::InsertChatMess ";
  alter_schema("drop table QD_Get_Chat");
  insert_chat_tree_usr(&tree, nullptr, 1, 1);
  EXPECT_THAT(lines(tree), ElementsAre("PC12#1:12", "王伟#1:11"));
  insert_chat_tree_msg(nullptr, nullptr, 11);
  alter_schema("drop table QD_client_Info");
  insert_chat_tree_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("PC12#1:12", "王伟#1:11", "总部#0:1", ".一组#0:3"));
  alter_schema("drop table QD_sys_DepartMent");
  insert_chat_tree_dep(&tree, nullptr, 2);
  insert_chat_tree_dep(nullptr, nullptr, 2);
  insert_chat_tree_usr(nullptr, nullptr, 2, 1);
  const auto msn = StartsWith(parties + "MSN mysql_real_query error:Table");
  const auto qq = StartsWith(parties + "QQ mysql_real_query error:Table");
  const auto sina = StartsWith(parties + "Sina mysql_real_query error:Table");
  const auto ali = StartsWith(parties + "阿里旺旺 mysql_real_query error:Table");
  EXPECT_THAT(take_log(),
              ElementsAre(msn, qq, sina, ali, msn, qq, sina, ali, StartsWith(parties + "MSN  error:"),
                          StartsWith("Console!CRecordChatFormview::InsertUser mysql_real_query error:Table"),
                          StartsWith("Console!CRecordChatFormview::InsertUser mysql_real_query error:Table"),
                          StartsWith("Console!CRecordChatFormview::InsertDep mysql_real_query error:Table"),
                          StartsWith("Console!CRecordChatFormview::InsertDep   error:"),
                          StartsWith("Console!CRecordChatFormview::InsertUser   error:")));
  EXPECT_TRUE(usable());
}

TEST_F(ChatTree, AnItemThatTheControlRefusesIsLoggedUnderItsProgram) {
  struct : ui::MemoryTree {
    HTREEITEM InsertItem(const char*, int, int, HTREEITEM) override { return nullptr; }
  } refusing;
  add_sample();
  insert_chat_tree_msg(&refusing, nullptr, 11);
  const std::string parties = "Console!CRecordChatFormview::InsertChatMess ";
  EXPECT_THAT(take_log(), ElementsAre(StartsWith(parties + "MSN  error:"), StartsWith(parties + " QQ error:"),
                                      StartsWith(parties + " Sina error:"), StartsWith(parties + " 阿里旺旺 error:")));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb
