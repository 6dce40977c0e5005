/// @file
/// One walk over all descriptions: what each account is shown and may change, with and without rights.

#include <gmock/gmock.h>

#include <map>

#include "console/describe.h"
#include "console/named_rows.h"
#include "console/record_kinds.h"
#include "console/session.h"
#include "tests/console/docsec_examples.h"
#include "tests/console/policy_examples.h"
#include "tests/console/services_examples.h"
#include "tests/support/world.h"

namespace consoledb::console {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the two accounts that are no administrators may see is marked "inside" (the second one's) or "mine".
constexpr int administrator = 1;
constexpr int has_two_departments = 2;
constexpr int has_none = 3;
constexpr int inside_client = 1001;
constexpr int outside_client = 1003;
constexpr int inside_department = 1;
constexpr int outside_department = 3;  // below the first, which is inside

/// An example of the parameters of each view and action, for the account with two departments.
const std::map<std::string, Given>& examples() {
  static const std::map<std::string, Given> all = [] {
    const std::vector<std::string> client = {std::to_string(inside_client)};
    const std::vector<std::string> department = {"1"};
    const std::vector<std::string> below = {"yes"};
    std::map<std::string, Given> examples = {
        {"tree", {}},
        {"departments", {}},
        {"clients", {{"department", department}, {"below", below}, {"where", {"user~side"}}}},
        {"find-clients", {{"department", department}, {"below", below}, {"text", {"side"}}}},
        {"client", {{"client", client}}},
        {"online", {}},
        {"self", {}},
        {"accounts", {}},
        {"account", {{"account", {"2"}}}},
        {"levels", {}},
        {"persons", {}},
        {"cleanup", {}},
        {"chat", {{"client", client}}},
        {"chat-search", {{"client", client}, {"text", {"talk"}}}},
        {"chats", {}},
        {"new-department", {{"name", {"new"}}, {"below", department}}},
        {"rename-department", {{"department", department}, {"name", {"new"}}}},
        {"move-departments", {{"department", {"2"}}, {"below", department}}},
        {"delete-departments", {{"department", {"2"}}}},
        {"edit-client", {{"client", client}, {"user", {"new"}}, {"department", {"2"}}, {"level", {"2"}}}},
        {"assign-clients", {{"client", client}, {"person", {"2"}}}},
        {"move-clients", {{"client", client}, {"department", {"2"}}}},
        {"delete-clients", {{"client", client}}},
        {"new-account", {{"name", {"new"}}, {"password", {"p"}}, {"role", {"operator"}}, {"department", department}}},
        {"edit-account", {{"account", {"3"}}, {"module", {"alarms"}}}},
        {"delete-accounts", {{"account", {"3"}}}},
        {"new-level", {{"name", {"new"}}}},
        {"edit-level", {{"level", {"3"}}, {"name", {"new"}}}},
        {"delete-levels", {{"level", {"3"}}}},
        {"new-person", {{"name", {"new"}}}},
        {"edit-person", {{"person", {"3"}}, {"name", {"new"}}}},
        {"delete-persons", {{"person", {"3"}}}},
        {"set-cleanup", {{"kind", {"files"}}, {"days", {"90"}}}},
        {"clean-up", {}},
        {"isolate", {{"record", client}}},
        {"mark-switched-in", {{"record", client}, {"alarm", {"never"}}}},
        {"delete-records chat", {{"client", client}, {"party", {"party"}}}}};
    examples.insert(services_examples.begin(), services_examples.end());
    examples.insert(policy_examples.begin(), policy_examples.end());
    examples.insert(docsec_examples.begin(), docsec_examples.end());
    for (const RecordKind& kind : record_kinds()) {
      examples["audit " + kind.name] = kind.of_accounts ? Given{} : Given{{"department", department}, {"below", below}};
      if (kind.erase != nullptr) examples["delete-records " + kind.name] = {{"record", client}};
    }
    return examples;
  }();
  return all;
}

/// Records are numbered as their clients.
class Walk : public test::ServerTest {
 protected:
  Walk() { fill_world(); }

  void fill_world() {
    server.run(
        "delete from QD_sys_DepartMent; delete from QD_client_Info; delete from QD_sys_AccountMan; "
        "delete from QD_sys_AccountMan_Power; delete from QD_sys_SecLevel; delete from QD_sys_Leader; "
        "delete from QD_Get_Chat; delete from qd_sys_ClearDb; insert into qd_sys_ClearDb() values();"
        "delete from QD_Policy_Isoalation; "
        "insert into QD_sys_AccountMan(ID,Name,Pass,Type) values(1,'outside root','p',1),(2,'inside two','p',2),"
        "(3,'mine','p',2);"
        "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(2,1),(2,2);"
        "insert into QD_sys_SecLevel(ID,SecLevel) values(1,'l'),(2,'l'),(3,'l');"
        "insert into QD_sys_Leader(ID,Name) values(1,'p'),(2,'p'),(3,'p');");
    add_department(1, "inside", 0);
    add_department(2, "inside", 0);
    add_department(outside_department, "outside", 1);
    for (const int hdid : {1001, 1002, 1003, 1004, 1009}) {
      const std::string id = std::to_string(hdid);
      const bool inside = hdid <= 1002;
      const std::string mark = inside ? "inside" : "outside";
      if (hdid != 1009) {  // a client that is gone
        add_client({hdid, inside ? hdid - 1000 : hdid == 1003 ? 3 : 99, 1, mark.c_str(), "pc", "10.0.0.1"});
      }
      server.run("insert into QD_Get_Chat(HDID,tool,RemoveName,ChatContent) values(" + id + ",'QQ','party','" + mark +
                 " talk')");
      for (const RecordKind& kind : record_kinds()) {
        if (kind.of_accounts) continue;
        server.run("replace into " + kind.table + "(ID,HDID) values(" + id + "," + id + ")");
      }
    }
    server.run("update QD_client_Info set SecType=2,dutyID=2");
    server.run(services_rows);
    server.run(policy_rows());
    server.run(docsec_rows());
    for (const RecordKind& kind : record_kinds()) {
      if (!kind.of_accounts) continue;
      server.run("delete from " + kind.table + "; insert into " + kind.table +
                 "(ID,AccountID) values(1001,1),(1002,2),(1003,3)");
    }
  }

  static void be(int id, int type, int rights = all_rights) {
    get_global_initdb()->accountId = id;
    get_global_initdb()->accountType = type;
    get_global_initdb()->moduleRights = rights;
  }

  std::string contents(const std::string& but = "") {
    std::string tables;
    for (const std::string& table :
         server.rows("select table_name from information_schema.tables where table_schema='QDsoftdb'")) {
      if (table != but) tables += (tables.empty() ? "" : ",") + table;
    }
    return testing::PrintToString(server.rows("checksum table " + tables));
  }
  /// What belongs to the outside client and department.
  std::string outside_contents() {
    std::vector<std::string> all;
    for (const std::string& table : server.rows("select distinct table_name from information_schema.columns where "
                                                "table_schema='QDsoftdb' and column_name='HDID'")) {
      for (auto& row : server.rows("select * from " + table + " where HDID in (1003,1004,1009)")) all.push_back(row);
    }
    for (const std::string& table : server.rows("select distinct table_name from information_schema.columns where "
                                                "table_schema='QDsoftdb' and column_name='UID'")) {
      for (auto& row : server.rows("select * from " + table + " where UID in (3,1003,1004,1009)")) all.push_back(row);
    }
    for (auto& row : server.rows("select * from QD_sys_DepartMent where ID=3")) all.push_back(row);
    for (auto& row : server.rows("select * from QD_Policy_RemoveReg where DepID in (3,99)")) all.push_back(row);
    return testing::PrintToString(all);
  }

  /// What a view shows, with its notes; a failure's kind and text where it shows nothing.
  std::string shown(const View& view, const Given& given) {
    try {
      const Shown shown = session.show(view, given, Language::english);
      EXPECT_EQ(shown.failures, std::vector<std::string>());
      std::string text = to_json(shown.page).dump();
      for (const Text& note : shown.page.notes) text += note.en;
      return text;
    } catch (const Failure& failure) {
      return std::string(failure.kind() == Failure::Kind::refused ? "refused: " : "failed: ") + failure.what();
    }
  }
  /// What an action does: "done", or a failure as of a view.
  std::string done(const Action& action, const Given& given) {
    try {
      session.form(action, given);
      Work work = session.start(action, given);
      while (work.step()) {
      }
      for (const Result& result : work.results()) {
        if (!result.done) return "failed: " + result.failure.en;
      }
      return "done";
    } catch (const Failure& failure) {
      return std::string(failure.kind() == Failure::Kind::refused ? "refused: " : "failed: ") + failure.what();
    }
  }

  /// The example with what stands outside in place of each thing of a department that it names.
  static std::vector<Given> outside_examples(const Parameters& parameters, const Given& example) {
    std::vector<Given> all;
    for (const Parameter& parameter : parameters) {
      const bool is_client = parameter.kind == Kind::client || parameter.kind == Kind::record ||
                             (parameter.kind == Kind::row && !parameter.rows->department.empty());
      if (!is_client && parameter.kind != Kind::department) continue;
      for (const int number : {is_client ? outside_client : outside_department, is_client ? 1009 : 99, 1004}) {
        Given outside = example;
        outside[parameter.name] = {std::to_string(number)};
        all.push_back(outside);
      }
    }
    return all;
  }

  ListeningDesktop desktop;
  Session session{desktop};
};

TEST_F(Walk, ViewsShowWhatTheAccountMaySeeAndChangeNothing) {
  const std::vector<std::string> with_all_departments = {"tree", "online"};
  for (const View& view : views()) {
    const std::string name = view.about.full_name();
    SCOPED_TRACE(name);
    ASSERT_TRUE(examples().contains(name)) << "a view needs an example of its parameters";
    const Given& example = examples().at(name);
    const bool for_administrators = view.about.audience == Audience::administrators;
    const std::string before = contents();

    be(0, 0, 0);
    EXPECT_THAT(shown(view, example), testing::StartsWith(name == "self" ? "{" : "refused"));
    Session::read_without_logon();
    EXPECT_THAT(shown(view, example), view.changes.empty() ? testing::StartsWith("{") : testing::StartsWith("refused"));
    be(administrator, role::administrator);
    EXPECT_THAT(shown(view, example), testing::StartsWith("{"));
    be(has_two_departments, role::operates);
    const std::string two = shown(view, example);
    EXPECT_THAT(two, testing::StartsWith(for_administrators ? "refused" : "{"));
    if (!view.columns.empty() && !for_administrators && name != "levels" && name != "persons") {
      EXPECT_THAT(two, HasSubstr("inside"));
    }
    const bool hides = std::ranges::find(with_all_departments, name) == with_all_departments.end();
    if (hides) {
      EXPECT_THAT(two, Not(HasSubstr("outside")));
    }
    for (const Given& outside : outside_examples(view.about.parameters, example)) {
      EXPECT_THAT(shown(view, outside), testing::StartsWith(for_administrators ? "refused" : "failed: there is no "));
    }
    be(has_none, role::audits);
    const std::string none = shown(view, hides ? Given{} : example);
    EXPECT_THAT(none, hides ? Not(HasSubstr("side")) : Not(HasSubstr("100")));
    if (view.about.module != Right::none) {
      be(administrator, role::administrator, all_rights & ~static_cast<int>(view.about.module));
      EXPECT_THAT(shown(view, example), testing::StartsWith("refused"));
    }
    if (view.changes.empty()) {
      EXPECT_EQ(contents(), before);
    }
  }
}

TEST_F(Walk, ActionsChangeWhatTheAccountMayChangeAndLogItOnce) {
  for (const Action& action : actions()) {
    const std::string name = action.about.full_name();
    SCOPED_TRACE(name);
    const std::string key = examples().contains("do " + name) ? "do " + name : name;  // a view may have the same name
    ASSERT_TRUE(examples().contains(key)) << "an action needs an example of its parameters";
    EXPECT_EQ(action.target.empty(), find_view(action.beside) != nullptr) << "it is offered beside a view";
    if (!action.target.empty()) {
      ASSERT_NE(action.target_parameter(), nullptr);
      const Source source = source_of(*action.target_parameter());
      ASSERT_NE(find_view(source.view), nullptr);
      EXPECT_EQ(column_of(find_view(source.view)->columns, source.column).kind, ColumnKind::number);
    }
    const Given& example = examples().at(key);
    const bool for_administrators = action.about.audience == Audience::administrators;
    const std::string before = contents();

    Session::read_without_logon();
    EXPECT_THAT(done(action, example), testing::StartsWith("refused"));
    for (const int type : {0, role::audits}) {
      be(has_two_departments, type);
      EXPECT_THAT(done(action, example), testing::StartsWith("refused"));
    }
    be(administrator, role::administrator, all_rights & ~static_cast<int>(action.about.module));
    EXPECT_THAT(done(action, example), testing::StartsWith("refused"));
    be(has_none, role::operates);
    EXPECT_THAT(done(action, example),
                for_administrators ? testing::StartsWith("refused") : testing::StartsWith("failed: there is no "));
    be(has_two_departments, role::operates);
    for (const Given& outside : outside_examples(action.about.parameters, example)) {
      EXPECT_THAT(done(action, outside), Not("done"));
    }
    EXPECT_EQ(contents(), before);

    const std::string outside_before = outside_contents();
    EXPECT_THAT(done(action, example),
                for_administrators ? testing::StartsWith("refused") : testing::StartsWith("done"));
    EXPECT_EQ(outside_contents(), outside_before);
    fill_world();
    be(administrator, role::administrator);
    EXPECT_EQ(done(action, example), "done");
    if (name != "export-rules" && name != "export-keys") {
      EXPECT_NE(contents("QD_RemoveRecord_AdminOp"), before);
    }
    EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AdminOp where ID>1003 and AccountID=1"), "1");
    fill_world();
  }
}

TEST_F(Walk, DescriptionsAreHiddenFromAccountsThatMayNotHaveThem) {
  const auto names = [](int type, int rights) {
    be(has_two_departments, type, rights);
    const Json json = describe(Language::chinese);
    std::string all;
    for (const char* kind : {"views", "actions"}) {
      for (const Json& one : json[kind]) all += one["name"].get<std::string>() + ",";
    }
    return all;
  };
  EXPECT_EQ(names(role::audits, static_cast<int>(Right::audit_logs)), "self,audit operations,audit logons,");
  EXPECT_EQ(names(role::operates, static_cast<int>(Right::behaviour)),
            "self,audit runs,audit web,delete-records runs,delete-records web,");
  EXPECT_EQ(names(0, 0), "self,");
}

TEST_F(Walk, BelowADepartmentThereAreThosePermitted) {
  const auto hdids = [&](const Given& given) {
    std::vector<int> found;
    const Json page = to_json(session.show(*find_view("audit files"), given, Language::english).page);
    for (const Json& row : page["rows"]) found.push_back(row["hdid"]);
    return found;
  };
  const Given alone = {{"department", {"1"}}};
  const Given with_below = {{"department", {"1"}}, {"below", {"yes"}}};
  be(administrator, role::administrator);
  EXPECT_THAT(hdids(alone), testing::ElementsAre(1001));
  EXPECT_THAT(hdids(with_below), testing::ElementsAre(1003, 1001));
  be(has_two_departments, role::operates);
  EXPECT_THAT(hdids(with_below), testing::ElementsAre(1001));
}

TEST_F(Walk, ADepartmentIsNotDeletedOverOthersHeads) {
  be(has_two_departments, role::operates);
  EXPECT_THAT(done(*find_action("delete-departments"), {{"department", {"1"}}}), HasSubstr("not this account's"));
  EXPECT_EQ(server.value("select count(*) from QD_sys_DepartMent"), "3");
}

}  // namespace
}  // namespace consoledb::console
