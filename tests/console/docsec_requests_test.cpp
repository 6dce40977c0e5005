/// @file
/// What people ask of document security: numbers that departments and clients share, files of keys, steps of templates.

#include <filesystem>
#include <fstream>

#include "tests/console/request_test.h"

namespace consoledb::console {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DocsecRequests : public RequestTest {
 protected:
  DocsecRequests() {
    add_client({1001, 1, 1, "user"});
    add_client({7, 2, 1, "user"});  // has a department's number
    add_department(2, "d", 0);
    add_department(1001, "d", 0);  // has a client's number
    add_client({1002, 1001, 1, "user"});
    server.run(
        "insert into SEC_KEY(ID,`Keys`,KEY_Name) values(1,'a','k'); insert into SEC_KEY_USE(DEPID,KeyID) "
        "values(2,9),(1001,1);"
        "insert into SEC_POLICY_M(ID,PolicySortName) values(1,'c'),(2,'d');"
        "insert into SEC_POLICY(ID,PolicyName) values(1,'p');"
        "insert into SEC_LAYOUT(ID,LayoutName,Type) values(1,'t',1),(2,'twice',1),(3,'twice',1);"
        "insert into SEC_LAYOUT_DEPLOY(UID,LayoutID) values(7,1); insert into SEC_INHERIT_SET(UID) values(1001)");
  }

  /// Imports a file of keys. @return "done", or why not
  std::string imported(const std::string& bytes) {
    std::ofstream("keys.txt", std::ios::binary) << bytes;
    return done("import-keys", {{"file", {"keys.txt"}}});
  }
  std::string keys() {
    return testing::PrintToString(server.rows("select `Keys`,KEY_Name,REMARK from SEC_KEY order by ID"));
  }
};

TEST_F(DocsecRequests, NothingIsTakenForAnother) {
  const struct {
    const char* name;
    Given given;
    const char* failure;
  } cases[] = {
      {"new-key", {{"name", {"k"}}, {"key", {"a"}}}, "of this text"},
      {"new-policy-category", {{"name", {"C"}}}, "of this name"},
      {"rename-policy-category", {{"category", {"2"}}, {"name", {"c"}}}, "of this name"},
      {"delete-keys", {{"key", {"1"}}}, "departments that have it: 1"},
      {"edit-key", {{"key", {"1"}}}, "give"},
      {"deployment", {{"department", {"1001"}}}, "taken for a client"},
      {"deployment", {{"client", {"7"}}}, "taken for a department"},
      {"deployment", {{"client", {"1002"}}}, "taken for a client"},
      {"deployment", {{"client", {"1001"}}, {"department", {"1"}}}, "either"},
      {"secure-application", {{"department", {"1001"}}}, "taken for a client"},
      {"secure-application", {}, "either"},
      {"templates", {{"client", {"7"}}}, "taken for a department"},
      {"deploy-to-departments", {{"department", {"1001"}}, {"none", {"1"}}}, "taken for a client"},
      {"deploy-to-departments", {{"department", {"1"}}, {"policy", {"1"}}}, "no key"},
      {"deploy-to-departments", {{"department", {"2"}}, {"policy", {"1"}}}, "no key"},  // its key is gone
      {"deploy-to-departments", {{"department", {"1"}}}, "not both"},
      {"deploy-to-clients", {{"client", {"7"}}, {"none", {"1"}}}, "taken for a department"},
      {"deploy-to-clients", {{"client", {"1002"}}, {"none", {"1"}}}, "inherits"},
      {"own-policies", {{"client", {"7"}}}, "taken for a department"},
      {"inherit-policies", {{"client", {"7"}}}, "taken for a department"},
      {"secure-departments", {{"department", {"1001"}}, {"send", {"on"}}}, "taken for a client"},
      {"secure-clients", {{"client", {"7"}}, {"send", {"on"}}}, "taken for a department"},
      {"give-templates", {{"client", {"7"}}, {"none", {"1"}}}, "taken for a department"},
      {"give-templates-to-departments", {{"department", {"2"}}, {"none", {"1"}}}, "taken for a department"},
      {"new-template", {{"name", {"x"}}, {"kind", {"print"}}, {"step", {"7@1"}}}, "taken for a department"},
      {"new-template", {{"name", {"t"}}, {"kind", {"print"}}, {"step", {"1001@1"}}}, "of this name"},
      {"new-template", {{"name", {"x"}}, {"kind", {"print"}}, {"step", {"1001"}}}, "no step"},
      {"edit-template", {{"template", {"2"}}, {"kind", {"print"}}}, "several templates"},
      {"set-backup", {{"client", {"7"}}, {"without", {"x"}}}, "taken for a department"},
      {"set-backup-of-departments", {{"department", {"2"}}, {"without", {"x"}}}, "taken for a department"},
  };
  const auto written = [&] {
    return server.rows(
        "checksum table SEC_KEY,SEC_POLICY_M,SEC_POLICY_DEPLOY,SEC_INHERIT_SET,SEC_APP_POLICY_DEPLOY,SEC_LAYOUT,"
        "SEC_LAYOUT_ITEM,SEC_LAYOUT_DEPLOY,SEC_FILE_BACKUP,QD_RemoveRecord_AdminOp");
  };
  const auto before = written();
  for (const auto& [name, given, failure] : cases) {
    const bool is_view = find_view(name) != nullptr;
    EXPECT_THAT(is_view ? failure_of(name, given) : done(name, given), HasSubstr(failure)) << name;
  }
  EXPECT_EQ(written(), before);
}

TEST_F(DocsecRequests, WhatIsDeployedIsReplacedAndGoesWithAClientsOwn) {
  const auto deployed = [&](const char* uid) {
    return server.rows("select PolicyID from SEC_POLICY_DEPLOY where UID=" + std::string(uid) + " order by ID");
  };
  EXPECT_EQ(done("assign-key", {{"department", {"1"}}, {"key", {"1"}}}), "done");
  const auto deploy = [&](const char* to, const char* uid, const char* chosen, const char* value) {
    return done("deploy-to-" + std::string(to) + "s", {{to, {uid}}, {chosen, {value}}});
  };
  EXPECT_EQ(deploy("department", "1", "policy", "1"), "done");
  EXPECT_EQ(deploy("department", "1", "others", "yes"), "done");
  EXPECT_THAT(deployed("1"), ElementsAre("0"));
  EXPECT_EQ(deploy("department", "1", "none", "yes"), "done");
  EXPECT_THAT(deployed("1"), testing::IsEmpty());
  EXPECT_EQ(deploy("client", "1001", "policy", "1"), "done");
  EXPECT_THAT(deployed("1001"), ElementsAre("1"));
  EXPECT_EQ(done("inherit-policies", {{"client", {"1001"}}}), "done");
  EXPECT_THAT(deployed("1001"), testing::IsEmpty());
  EXPECT_THAT(deploy("client", "1001", "policy", "1"), HasSubstr("inherits"));
}

TEST_F(DocsecRequests, SwitchesThatAreNotGivenStay) {
  server.run(
      "insert into SEC_APP_POLICY_DEPLOY(UID,SecType,EnCopy,nHour,nMin,ScreenSet,SecICON,rPrint,"
      "CloseBatchDecFileRecord) values(1,1000,2,3,4,-1,1,1,1)");
  EXPECT_EQ(done("secure-departments", {{"department", {"1"}}, {"print", {"off"}}, {"send", {"on"}}}), "done");
  EXPECT_THAT(server.rows("select concat_ws(',',SecType,EnCopy,nHour,nMin,ScreenSet,SecICON,SendFile,rPrint,"
                          "CloseBatchDecFileRecord) from SEC_APP_POLICY_DEPLOY"),
              ElementsAre("1000,2,3,4,-1,1,1,0,1"));
}

TEST_F(DocsecRequests, ValuesThatShareAColumnComeApart) {
  server.run(
      "update QD_client_Info set UserName=x'611F62' where HDID=1001; update QD_sys_DepartMent set "
      "DepName=x'611F62' where ID=1; insert into QD_Leak_INFO(ID,HDID,KBID) values(5,1001,'kb')");
  const Page page = shown("patches", {});
  for (const auto& [column, text] :
       {std::pair("id", "5"), {"hdid", "1001"}, {"department", "ab"}, {"user", "a\uFFFDb"}, {"kb", "kb"}}) {
    EXPECT_THAT(cells(page, column), ElementsAre(text)) << column;
  }
}

TEST_F(DocsecRequests, AFileOfKeysBringsBackWhatWasWritten) {
  server.run("update SEC_KEY set KEY_Name=x'915c', REMARK='% \"'");
  const Given into = {{"file", {"keys.txt"}}, {"overwrite", {"1"}}};
  ASSERT_EQ(done("export-keys", into), "done");
  EXPECT_EQ(std::filesystem::status("keys.txt").permissions(), std::filesystem::perms(0600));
  const std::string before = keys();
  server.run("delete from SEC_KEY");
  for (int time = 0; time < 2; ++time) EXPECT_EQ(done("import-keys", {{"file", {"keys.txt"}}}), "done");
  EXPECT_EQ(keys(), before);
  for (const char* text : {"a'", "a\\\\", "a\\n", "a\\t"}) {
    server.run("update SEC_KEY set REMARK=\"" + std::string(text) + "\"");
    EXPECT_THAT(done("export-keys", into), HasSubstr("imported again")) << text;
  }
}

TEST_F(DocsecRequests, NothingIsImportedFromAFileWithALineThatIsNone) {
  const auto pair = [](const std::string& key, const std::string& name) {
    return "delete from SEC_KEY where SEC_KEY.`Keys`='" + key +
           "'\r\nINSERT INTO SEC_KEY (SEC_KEY.`Keys`, KEY_Name, REMARK) VALUES ('" + key + "','" + name + "','')\r\n";
  };
  const std::string before = keys();
  for (const std::string& second :
       {pair("a", "x\\y"), pair("a", std::string(256, 'n')), pair(std::string(513, 'k'), "n"), pair("a", "n'"),
        pair("a", "n') -- "), std::string("delete from SEC_KEY where SEC_KEY.`Keys`=''\n"),
        std::string("drop table SEC_KEY\n"), pair("a'; drop table SEC_KEY", "n")}) {
    EXPECT_THAT(imported(pair("new", "n") + second), HasSubstr("none was run")) << second;
  }
  EXPECT_EQ(keys(), before);
}

TEST_F(DocsecRequests, StepsThatAreNotGivenStayByteForByteAndInOrder) {
  server.run(
      "insert into SEC_LAYOUT_ITEM(LayoutID,UIDLIST,UNameList,OutTime,Type) values(1,'a\\\\','o''b','1',5),"
      "(1,'other form',x'915c','',5),(1,'1001;','',x'A2A1',5)");
  const std::string sql = "select hex(concat(UIDLIST,'|',UNameList,'|',OutTime,Type)) from SEC_LAYOUT_ITEM order by ID";
  const auto before = server.rows(sql);
  EXPECT_EQ(done("edit-template", {{"template", {"1"}}, {"kind", {"offline"}}}), "done");
  EXPECT_EQ(server.rows(sql), before);
  EXPECT_EQ(server.value("select Type from SEC_LAYOUT where ID=1"), "5");
}

TEST_F(DocsecRequests, ARequestStandsUnderItsKindAndItsFileIsShownAsItIs) {
  run("insert into SEC_BEG_TABLE(BegID,FilePath,ServerPath,DateTime) values(5,'D:\\\\2026年-日 "
      "：请求解密：','s',now());"
      "insert into SEC_BEG5_TABLE(BegID,StartTime,EndTime,DateTime) values(5,525600,0,now());"
      "insert into SEC_BEG_STEP_TABLE(BegID,Name,State) values(5,'first','4'),(5,'second','0')");
  const Page page = shown("requests", {});
  EXPECT_THAT(cells(page, "decryption"), ElementsAre("", "5"));
  EXPECT_THAT(cells(page, "offline"), ElementsAre("5", ""));
  const Table::Row& decryption = page.table->rows.at(1);
  const Column& file = column_of(page.table->columns, "file");
  EXPECT_EQ(cell_text(file, decryption.cells.at(5), Language::english), "D:\\2026年-日 ：请求解密：");
  EXPECT_EQ(cell_text(column_of(page.table->columns, "period"), page.table->rows.at(0).cells.at(6), Language::english),
            "1-0-0 0:0 --> 0-0-0 0:0 ");
  const Page request = shown("request decryption", {{"request", {"5"}}});
  EXPECT_THAT(cells(request, "approver"), ElementsAre("first", "second"));
  EXPECT_EQ(done("delete-requests decryption", {{"request", {"5"}}}), "done");
  EXPECT_EQ(server.value("select count(*) from SEC_BEG_STEP_TABLE"), "0");
  EXPECT_THAT(cells(shown("requests", {}), "offline"), ElementsAre("5"));
}

}  // namespace
}  // namespace consoledb::console
