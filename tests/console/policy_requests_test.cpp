/// @file
/// What is special about endpoint policies in the console: grants, rule files, branches of departments.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "console/session.h"
#include "tests/support/world.h"

namespace consoledb::console {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An operator with power over 1, 3 below it and 4 below that; not over 2, which stands between 1 and 3. Each
/// department has a client and a device of its number.
class PolicyRequests : public test::ServerTest {
 protected:
  PolicyRequests() {
    for (const auto& [id, parent] : {std::pair(1, 0), {2, 1}, {3, 2}, {4, 3}}) {
      const std::string number = std::to_string(id);
      add_department(id, "d" + number, parent);
      add_client({id, id, 1, ("u" + number).c_str()});
      server.run("insert into QD_Policy_RemoveReg(ID,DevName,DepID) values(" + number + ",'v'," + number + ")");
    }
    server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(2,1),(2,3),(2,4)");
    be(role::operates);
  }
  static void be(int type) {
    get_global_initdb()->accountId = 2;
    get_global_initdb()->accountType = type;
    get_global_initdb()->moduleRights = all_rights;
  }
  std::string done(const std::string& action, const Given& given) {
    try {
      session.form(*find_action(action), given);
      Work work = session.start(*find_action(action), given);
      work.step();
      return work.results().at(0).done ? "done" : work.results().at(0).failure.en;
    } catch (const Failure& failure) {
      return failure.what();
    }
  }
  std::string imported(const std::string& lines) {
    std::ofstream("rules.plo") << lines;
    return done("import-rules", {{"file", {"rules.plo"}}});
  }
  std::vector<std::string> rights() {
    return server.rows("select HDID,DevID,RegRead,RegWrite,pState from QD_Policy_RemoveDev order by ID");
  }
  static std::string rule(int hdid, int device) {
    const std::string client = std::to_string(hdid);
    return "delete from QD_Policy_RemoveDev where HDID=" + client +
           "\nINSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES (" +
           client + "," + std::to_string(device) + ",0,1,0,0,0,0)\n";
  }

  ListeningDesktop desktop;
  Session session{desktop};
};

TEST_F(PolicyRequests, AGrantMakesARightOrChangesTheOneThatIsThere) {
  const Given granted = {{"device", {"3"}}, {"client", {"1"}}, {"right", {"read"}}};
  EXPECT_EQ(done("grant", granted), "done");
  EXPECT_THAT(rights(), ElementsAre("1|3|1|0|0"));
  const Given right = {{"right", {server.value("select ID from QD_Policy_RemoveDev")}}};
  EXPECT_EQ(done("revoke", right), "done");
  EXPECT_THAT(done("revoke", right), HasSubstr("no right"));
  EXPECT_EQ(done("grant", {{"device", {"3"}}, {"client", {"1"}}, {"right", {"write"}}}), "done");
  EXPECT_THAT(rights(), ElementsAre("1|3|0|1|0"));
  alter_schema("rename table QD_Policy_RemoveDev to gone");
  EXPECT_THAT(done("grant", granted), HasSubstr("doesn't exist"));
}

TEST_F(PolicyRequests, ARuleFileRunsWholeOrNotAtAll) {
  EXPECT_EQ(imported(rule(1, 1) + rule(3, 1)), "done");
  const auto before = rights();
  EXPECT_THAT(before, ElementsAre("1|1|1|0|0", "3|1|1|0|0"));
  std::string many;
  for (int count = 0; count < 1200; ++count) many += rule(1, 1);
  for (const auto& [lines, failure] : std::vector<std::pair<std::string, std::string>>{
           {rule(1, 4) + rule(2, 1) + "x", "no client 2 (line 4)"},
           {rule(1, 4) + rule(1, 2), "no device 2 (line 4)"},
           {many + rule(2, 1), "no client 2 (line 2402)"},
           {rule(1, 4) + "delete from QD_sys_AccountMan", "line 3 is not accepted"},
           {"", "holds no rules"}}) {
    EXPECT_THAT(imported(lines), HasSubstr(failure));
    EXPECT_EQ(rights(), before);
  }
  server.run("insert into QD_Policy_RemoveDev(HDID,DevID,pState) values(4,2,1)");
  EXPECT_EQ(imported(rule(4, 2)), "done") << "what a client has a right on already may be restored";
  EXPECT_THAT(imported(rule(4, 2) + rule(1, 2)), HasSubstr("no device 2 (line 4)")) << "that client alone";
}

TEST_F(PolicyRequests, AnExportThatFailsLeavesTheFileThatWasThere) {
  std::ofstream("rules.plo") << "kept";
  const Given exported = {{"file", {"rules.plo"}}, {"department", {"1"}}, {"overwrite", {"yes"}}};
  EXPECT_THAT(done("export-rules", exported), HasSubstr("no rules"));
  server.run("insert into QD_Policy_RemoveAntiVirus(HDID) values(1)");
  std::filesystem::create_directory("folder.plo");
  EXPECT_THAT(done("export-rules", {{"file", {"folder.plo"}}, {"department", {"1"}}, {"overwrite", {"yes"}}}),
              HasSubstr("cannot be written"));
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AdminOp"), "0") << "nothing was exported";
  alter_schema("rename table QD_Policy_RemoveDev to gone");
  EXPECT_THAT(done("export-rules", exported), HasSubstr("not exported"));
  EXPECT_EQ(std::filesystem::file_size("rules.plo"), 4U);
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("plo.")));
  }
}

TEST_F(PolicyRequests, ABranchIsShownInTheOrderOfTheTreeAsFarAsItMayBeSeen) {
  const auto hdids = [&](const Given& given) {
    std::vector<std::intptr_t> found;
    const Shown shown = session.show(*find_view("device-mode"), given, Language::english);
    for (const Table::Row& row : shown.page.table->rows) found.push_back(row.id);
    return found;
  };
  server.run("update QD_sys_DepartMent set ParentsDepID=1 where ID=4");
  const Given branch = {{"department", {"1"}}, {"below", {"yes"}}};
  EXPECT_THAT(hdids(branch), ElementsAre(4, 3, 1)) << "each row at the top";
  EXPECT_THAT(hdids({}), ElementsAre(4, 3, 1));
  be(role::administrator);
  EXPECT_THAT(hdids(branch), ElementsAre(4, 3, 2, 1));
  server.run("update QD_client_Info set DepNameID=9 where HDID=2; delete from QD_sys_DepartMent where ID=1");
  EXPECT_THAT(hdids({}), testing::UnorderedElementsAre(1, 2, 3, 4)) << "also where a department is gone";
}

}  // namespace
}  // namespace consoledb::console
