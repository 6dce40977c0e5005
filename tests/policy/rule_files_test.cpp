#include <filesystem>

#include "consoledb/policy.h"
#include "tests/support/export_test.h"
#include "tests/support/fake_desktop.h"

namespace consoledb::test {
namespace {

class RuleFiles : public ExportTest {
 protected:
  RuleFiles() {
    get_global_initdb()->desktop = &desktop;
    server.run("insert into QD_Policy_RemoveReg(ID) values(1),(2)");
    add_client({.hdid = 5, .department = 1});
    add_client({.hdid = 6, .department = 2});
    server.run(
        "insert into QD_Policy_RemoveDev(HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) values"
        "(5,1,1,0,1,0,1,2),(5,2,0,1,0,1,0,1),(6,1,1,1,1,1,1,0); insert into QD_Policy_RemoveAntiVirus(HDID) values(5)");
  }
  ~RuleFiles() override {
    EXPECT_TRUE(usable());
    get_global_initdb()->desktop = nullptr;
  }

  std::vector<std::string> recorded() {
    std::vector<std::string> operations = server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp");
    server.run("delete from QD_RemoveRecord_AdminOp");
    return operations;
  }
  std::vector<std::string> rights() {
    return server.rows("select HDID,DevID,RegRead,pState from QD_Policy_RemoveDev order by ID");
  }

  FakeDesktop desktop;
};

const std::string rules_of_5 =
    "delete from QD_Policy_RemoveDev where HDID=5\r\n"
    "INSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES "
    "(5,1,1,0,1,0,1,0)\r\n"
    "delete from QD_Policy_RemoveDev where HDID=5\r\n"
    "INSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES "
    "(5,2,0,1,0,1,0,0)\r\n"
    "delete from QD_Policy_RemoveAntiVirus where HDID=5\r\n"
    "INSERT INTO QD_Policy_RemoveAntiVirus (HDID, nState) VALUES (5,1)\r\n";

TEST_F(RuleFiles, AClientsRulesGoOutAndItsLastOneComesBack) {
  desktop.file = "rules.plo";
  EXPECT_EQ(write_rule_export(5, 0), file_dialog::ok);
  EXPECT_EQ(read_file("rules.plo"), rules_of_5);
  EXPECT_THAT(recorded(), ElementsAre("导出规则| "));
  EXPECT_EQ(read_rule_import(), file_dialog::ok);
  EXPECT_THAT(rights(), ElementsAre("6|1|1|0", "5|2|1|0"));
  EXPECT_THAT(server.rows("select HDID,nState from QD_Policy_RemoveAntiVirus"), ElementsAre("5|1"));
  EXPECT_THAT(recorded(), ElementsAre("导入规则| "));
  EXPECT_THAT(desktop.shown, ElementsAre("save|策略文件 (*.plo)|*.plo|", "open|策略文件 (*.plo)|*.plo|"));

  desktop.file.clear();
  EXPECT_EQ(write_rule_export(5, 0) + read_rule_import(), 2 * file_dialog::cancelled);
  EXPECT_THAT(recorded(), IsEmpty());
}

TEST_F(RuleFiles, ADepartmentsRulesGoIntoAFileOfTheHost) {
  struct : CFile {
    void Write(const void* bytes, unsigned count) override { text.append(static_cast<const char*>(bytes), count); }
    std::string text;
  } file;
  write_rule(&file, 1, 5);  // there is no department 5
  EXPECT_EQ(file.text, "");
  write_rule(&file, 1, 1);
  EXPECT_EQ(file.text, rules_of_5);
  struct : CFile {
    void Write(const void*, unsigned) override { throw std::runtime_error("full"); }
  } full;
  write_rule(&full, 0, 5);
  EXPECT_THAT(take_log(), ElementsAre(logged("WriteRule1   error:")));
}

TEST_F(RuleFiles, AnExtensionIsThreeCharacters) {
  const std::string ends_in_p = "\x81p";  // one character
  for (const auto& [chosen, written] : {std::pair<std::string, std::string>{"a.plo", "a.plo"},
                                        {"a.PLO", "a.PLO.plo"},
                                        {"aplo", "aplo"},
                                        {"lo", "lo.plo"},
                                        {"慭plo", "慭plo"},
                                        {ends_in_p + "lo", ends_in_p + "lo.plo"}}) {
    desktop.file = chosen;
    write_rule_export(6, 0);
    desktop.file = written;
    read_rule_import();
    EXPECT_THAT(take_log(), IsEmpty()) << written;
  }
}

TEST_F(RuleFiles, AFileThatCannotBeReadOrWrittenIsNotRecorded) {
  std::filesystem::create_directory("folder.plo");
  std::vector<std::string> unwritable{"folder.plo", "missing/x.plo"};
#ifdef __linux__
  std::filesystem::create_symlink("/dev/full", "full.plo");
  unwritable.emplace_back("full.plo");
#endif
  for (const std::string& path : unwritable) {
    desktop.file = path;
    EXPECT_EQ(write_rule_export(5, 0), file_dialog::ok);
    EXPECT_THAT(take_log(), ElementsAre(logged("WriteRule1   error:"))) << path;
  }
  for (const std::string path : {"folder.plo", "missing.plo"}) {
    desktop.file = path;
    EXPECT_EQ(read_rule_import(), file_dialog::ok);
    EXPECT_THAT(take_log(), ElementsAre(logged("ReadRule()    error:"))) << path;
  }
  desktop.throws = true;
  EXPECT_EQ(write_rule_export(5, 0) + read_rule_import(), 0);
  EXPECT_THAT(take_log(), ElementsAre(logged("WriteRule1   error:"), logged("ReadRule()    error:")));
  EXPECT_THAT(recorded(), IsEmpty());
}

TEST_F(RuleFiles, EveryLineRunsByItself) {
  using namespace std::string_literals;
  const std::string remark = "insert into QD_sys_Leader(Name) values('";
  write_file("lines.plo", "\r\n\n" + remark + "1')\r\nnonsense\n" + remark +
                              "2')\nselect * from QD_Policy_RemoveDev\r\n" + remark + "3'); select 1; select 2\n" +
                              remark + std::string(70'000, 'x') + "')\n" + remark + "4');\0 nonsense\r\n\0nonsense\n"s +
                              remark + "5')");
  desktop.file = "lines.plo";
  read_rule_import();
  EXPECT_THAT(server.rows("select Name from QD_sys_Leader order by ID"), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_THAT(take_log(), ElementsAre(logged("ReadRule()   mysql_real_query error:You have an error"),
                                      logged("ReadRule()   mysql_real_query error:Data too long")));
  EXPECT_THAT(recorded(), ElementsAre("导入规则| "));
  read_rule("select 1; nonsense");
  EXPECT_THAT(take_log(), SizeIs(1));
}

TEST_F(RuleFiles, ExportIsOfferedForAClientWithRules) {
  ui::MemoryList list{{"用户"}};
  for (const int hdid : {7, 6, 5}) list.SetItemData(list.InsertItem(0, ""), hdid);
  server.run("delete from QD_Policy_RemoveDev where HDID=5");
  EXPECT_EQ(isable_show_export_user(&list), 0);
  for (const int row : {2, 1, 0}) {
    list.SelectItem(row, true);
    EXPECT_EQ(isable_show_export_user(&list), row < 2 ? 1 : 0);
  }
}

}  // namespace
}  // namespace consoledb::test
