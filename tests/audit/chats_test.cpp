#include <climits>

#include "consoledb/audit.h"
#include "query/query.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class ChatPages : public ExportTest {
 protected:
  /// Messages "0", "1", …, up to 250, stored from the last to the first.
  void add_messages(int count) {
    const std::string number = std::to_string(count);
    server.run(
        "insert into QD_Get_Chat(HDID,SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime) select 7,"
        "'发送','王伟','1','李芳','2'," +
        number + "-seq,lpad(" + number + "-seq,6,'0') from seq_1_to_250 where seq<=" + number);
  }
  /// "first-last number" of the messages in the text, which all are of add_messages.
  [[nodiscard]] std::string shown() const {
    std::vector<std::string> contents;
    for (std::size_t at = text.view().find('\t'); at != std::string_view::npos; at = text.view().find('\t', at + 1)) {
      contents.emplace_back(text.view().substr(at + 1, text.view().find('\r', at) - at - 1));
    }
    return contents.empty() ? "" : contents.front() + "-" + contents.back() + " " + std::to_string(contents.size());
  }
  /// Opens the conversation. @return its pages and the current one.
  std::pair<int, int> open(int hdid = 7, const char* remote_name = "李芳") {
    int pages = -1;
    int current = -1;
    init_chat_msg(&pages, &current, hdid, &text, remote_name);
    return {pages, current};
  }

  const char* list =
      "SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat ORDER BY DataTime";
  CString text = "before";
};

TEST_F(ChatPages, AMessageNamesItsSender) {
  const std::string long_text(70'000, 'x');
  server.run(
      "insert into QD_Get_Chat(HDID,SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime) values"
      "(7,'发送','王伟','1','李芳','2','你好','2026-11-24 08:00:00'),(7,'发送 ','王伟','1','李芳','2','" +
      long_text + "','2026-11-24 08:00:01'),(7,'','','','','',null,'')");
  find_chat_msg_bysql(list, &text);
  EXPECT_EQ(text, CString("before () \r\n\t\r\n\r\n王伟 (1) 2026-11-24 08:00:00\r\n\t你好\r\n\r\n"
                          "李芳 (2) 2026-11-24 08:00:01\r\n\t") += CString(long_text + "\r\n\r\n"));
}

TEST_F(ChatPages, TheOpeningViewIsTheNewestHundred) {
  struct Case {
    int count, pages;
    const char* shown;
  };
  for (const Case& c : {Case{0, 0, ""}, {1, 1, "0-0 1"}, {100, 1, "0-99 100"}, {250, 3, "150-249 100"}}) {
    server.run("delete from QD_Get_Chat");
    add_messages(c.count);
    EXPECT_EQ(open(), std::pair(c.pages, c.pages));
    EXPECT_EQ(shown(), c.shown);
  }
}

TEST_F(ChatPages, MessagesThatArriveBetweenCountAndListAreShownToo) {
  add_messages(103);
  alter_schema(
      "rename table QD_Get_Chat to stored; create sequence calls;"
      "create view QD_Get_Chat as select * from stored where nextval(calls)+0*ID>2");  // the first two come late

  EXPECT_EQ(open().first, 2);  // of 101
  EXPECT_EQ(shown(), "1-102 102");
  alter_schema("drop view QD_Get_Chat; drop sequence calls; drop table stored");
}

TEST_F(ChatPages, NeighbouringPagesShareAMessage) {
  add_messages(250);
  const std::pair<int, const char*> pages[] = {{1, "0-100 101"}, {2, "100-200 101"},     {3, "200-249 50"},
                                               {4, ""},          {INT_MIN, "0-100 101"}, {INT_MAX, ""}};
  for (const auto& [page, expected] : pages) {
    show_page_msg(page, &text, list);
    EXPECT_EQ(shown(), expected) << page;
  }
}

TEST_F(ChatPages, WhatCannotBeOpened) {
  add_messages(3);
  for (const auto& [hdid, remote_name] : {std::pair{0, "李芳"}, {7, nullptr}, {7, "x' or '1'='1"}}) {
    text = "before";
    EXPECT_EQ(open(hdid, remote_name), std::pair(-1, -1));
    EXPECT_EQ(text, "");
  }
  alter_schema("alter table QD_Get_Chat drop column ChatContent");
  EXPECT_EQ(open().first, 1);
  EXPECT_THAT(take_log(), ElementsAre(logged("CRecordChatFormview::InitMess mysql_real_query error:"),
                                      logged("CRecordChatFormview::InsertChatMess mysql_real_query error:Unknown")));
}

TEST_F(ChatPages, ABadQueryIsLoggedAndLeavesWhatWasBuilt) {
  const char* sql = "select 1,2,3,4,5,6,7; select nothing";
  const char* built = "4 (5) 7\r\n\t6\r\n\r\n";
  show_page_msg(1, &text, sql);
  EXPECT_EQ(text, built);
  text.Empty();
  find_chat_msg_bysql(sql, &text);
  EXPECT_EQ(text, built);
  show_page_msg(1, &text, "select 1,2,3,4,5,6");
  EXPECT_EQ(text, "");
  EXPECT_THAT(take_log(), ElementsAre(logged("CRecordChatFormview::ShowPageMess mysql_real_query error:Unknown"),
                                      logged("CRecordChatFormview::OnButFind mysql_real_query error:Unknown"),
                                      logged("CRecordChatFormview::ShowPageMess   error:")));
}

TEST_F(ChatPages, MessagesAreDeletedByTheConsolesStatement) {
  add_messages(3);
  del_chat_msg_bysql("delete from QD_Get_Chat where ChatContent<>'1'");
  EXPECT_THAT(server.rows("select ChatContent from QD_Get_Chat"), ElementsAre("1"));
}

class ChatTree : public ExportTest {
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
  Rows rows = query(main_db(), "Main ", "select 1 union select 2");
  ASSERT_NE(rows.begin(), rows.end());
  ui::MemoryTree parties;
  insert_chat_tree_msg(&parties, nullptr, 11);
  EXPECT_THAT(lines(parties), SizeIs(4));
  EXPECT_EQ(is_conn_enable(11), 0);
}

TEST_F(ChatTree, FailuresKeepWhatStandsAndOneProgramsFailureIsItsOwn) {
  struct : ui::MemoryTree {
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) override {
      return image < 3 ? MemoryTree::InsertItem(text, image, selectedImage, parent) : nullptr;
    }
  } tree;  // refuses the parties
  insert_chat_tree_usr(&tree, nullptr, 1, 1);
  const std::string parties = "CRecordChatFormview::InsertChatMess ";
  const auto qq = logged(parties + " QQ error:");
  EXPECT_THAT(take_log(), ElementsAre(qq, logged(parties + "MSN  error:"), qq, logged(parties + " Sina error:"),
                                      logged(parties + " 阿里旺旺 error:")));
  alter_schema("drop table QD_client_Info");
  insert_chat_tree_dep(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("PC12#1:12", "王伟#1:11", "总部#0:1", ".一组#0:3"));
  EXPECT_THAT(take_log(), SizeIs(2));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb::test
