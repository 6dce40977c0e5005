#include "query/query.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "query/guard.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::Matcher;
using testing::StartsWith;

/// Whatever a test does, both connections answer afterwards, and it expects every line of the log.
class QueryTest : public test::SessionTest {
 protected:
  void TearDown() override {
    EXPECT_THAT(take_log(), testing::IsEmpty());
    EXPECT_TRUE(usable());
  }
  /// Reads a query as an export does. @return the sum of the first column, -1 for a failure.
  static int read(
      SqlTemplate<> sql, const std::function<void(const Row&)>& on_row = [](const Row&) {}) {
    return guarded("Stem   error:%d\n", -1, [&] {
      int sum = 0;
      Rows rows = query(main_db(), "Stem  ", sql);
      for (const Row& row : rows) {
        sum += row.integer(0);
        on_row(row);
      }
      return rows.ok() ? sum : -1;
    });
  }
  static bool rename(const char* name) {
    return execute("Line  mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s' where ID=%d", name,
                   1);
  }
};

constexpr const char* many_rows = "select seq from seq_1_to_100000";

TEST_F(QueryTest, StreamsRowsAndTellsNoRowsFromNullsAndEmptyTexts) {
  EXPECT_EQ(read("select 3 union all select 4"), 7);
  EXPECT_EQ(read("select 1 from QD_client_Info"), 0);
  std::string texts;
  EXPECT_EQ(read("select 1,null,''", [&](const Row& row) { texts = row.text(1) + std::string("|") + row.text(2); }), 1);
  EXPECT_EQ(texts, "|");
  EXPECT_EQ(column(main_db(), silent, "select 1 union all select 2"), (std::vector{1, 2}));
  EXPECT_EQ(column(main_db(), silent, "select 1; select 1 from nothing"), std::nullopt);
}

TEST_F(QueryTest, EachFailureHasItsLineAndLeavesTheSessionUsable) {
  struct Case {
    SqlTemplate<> sql;
    Matcher<std::string> line;
    std::function<void(const Row&)> on_row = [](const Row&) {};
  };
  const Case cases[] = {
      {"select from", StartsWith("Stem  mysql_real_query error:You have an error")},
      {"select 1 from nothing", "Stem  mysql_real_query error:Table 'qdsoftdb.nothing' doesn't exist"},
      {"", "Stem  mysql_real_query error:Query was empty"},
      {"delete from QD_client_Info", "Stem  mysql_use_result error:"},
      {"select 1; select 1 from nothing", StartsWith("Stem  mysql_real_query error:Table")},
      {"select null", StartsWith("Stem   error:")},
      {"select 1", StartsWith("Stem   error:"), [](const Row& row) { static_cast<void>(row.text(1)); }},
      {many_rows, StartsWith("Stem   error:"), [](const Row&) { throw 1; }},
      {"select seq,repeat('x',1000) from seq_1_to_1000000", StartsWith("Stem  mysql_use_result error:Lost connection"),
       [this, killed = false](const Row&) mutable {
         if (!std::exchange(killed, true)) server.kill_module_connections();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql.sql());
    EXPECT_EQ(read(c.sql, c.on_row), -1);
    EXPECT_THAT(take_log(), ElementsAre(c.line));
    EXPECT_TRUE(usable());
  }
  StatementLine("Console!C::M()   mysql_real_query error:%s\n").write_exception(5);
  EXPECT_THAT(take_log(), ElementsAre("Console!C::M()   error:5"));
}

TEST_F(QueryTest, AnEarlyStopAndSeveralStatementsLeaveTheConnectionClean) {
  EXPECT_TRUE(has_row(main_db(), silent, many_rows));
  EXPECT_EQ(read("select 1; select 2; delete from QD_client_Info; select 3"), 1);
  EXPECT_TRUE(execute("Line mysql_real_query error:%s\n", "select 1; select 2"));
  EXPECT_FALSE(execute("Line  mysql_real_query error:%s\n", "select 1; delete from nothing"));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Line  mysql_real_query error:Table")));
}

TEST_F(QueryTest, TheServersLogTellsTheStatementsOfOneTextApart) {
  start_statement_log();
  EXPECT_EQ(read("select 1,';',';慭';select '\\';',\"';\";select 2"), 1);
  EXPECT_THAT(statements(), ElementsAre("select 1,';',';慭'", "select '\\';',\"';\"", "select 2"));
}

TEST_F(QueryTest, AStatementInsideAResultIsRefusedAndTheResultGoesOn) {
  const int sum = read("select 1 union all select 2", [](const Row&) {
    EXPECT_FALSE(has_row(main_db(), "Inner ", "select 1"));
    EXPECT_FALSE(execute("Inner2 mysql_real_query error:%s\n", "delete from QD_client_Info"));
    EXPECT_TRUE(has_row(aux_db(), "Inner ", "select 1"));
    EXPECT_EQ(connect_batabase_server("127.0.0.1", "nobody", "", 1), 1);
  });
  EXPECT_EQ(sum, 3);
  const std::string text = " mysql_real_query error:Commands out of sync; you can't run this command now";
  EXPECT_THAT(take_log(), ElementsAre("Inner" + text, "Inner2" + text, "Inner" + text, "Inner2" + text));
}

TEST_F(QueryTest, AnotherThreadWaitsForTheEndOfAResult) {
  std::thread other;
  bool found = false;
  const int sum = read("select 1 from seq_1_to_20000", [&](const Row&) {
    if (!other.joinable()) other = std::thread([&] { found = has_row(main_db(), "Other ", "select 1"); });
  });
  other.join();
  EXPECT_EQ(sum, 20'000);
  EXPECT_TRUE(found);
}

TEST_F(QueryTest, AHostileValueReachesNoRow) {
  add_department(1, "", 0);
  for (const bool backslash_escapes : {true, false}) {
    execute("Mode mysql_real_query error:%s\n", "set sql_mode=%s",
            Verbatim(backslash_escapes ? "'STRICT_TRANS_TABLES'" : "'STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES'"));
    const std::pair<std::string, bool> cases[] = {
        {"慭镕研发部", true},
        {"x' or '1'='1", false},
        {"trailing\\", !backslash_escapes},
        {"\\\x91\\", !backslash_escapes},
        {"lone\x91", false},  // the server takes no broken character
        {std::string(65536, 'x'), false},
    };
    for (const auto& [value, stored] : cases) {
      server.run("update QD_sys_DepartMent set DepName='before'");
      EXPECT_EQ(rename(value.c_str()), stored) << value;
      EXPECT_EQ(server.value("select DepName from QD_sys_DepartMent"), stored ? value : "before");
      EXPECT_THAT(take_log(), testing::SizeIs(stored ? 0 : 1)) << value;
    }
  }
}

TEST_F(QueryTest, TheRuleOfTheRestoredLinkCounts) {
  add_department(1, "", 0);
  add_department(2, "", 0);
  alter_server("set global sql_mode='NO_BACKSLASH_ESCAPES'", "set global sql_mode=default");
  server.kill_module_connections();
  EXPECT_FALSE(rename("x\\' where 1=1 -- "));
  EXPECT_THAT(take_log(), ElementsAre("Line  mysql_real_query error:a value would change the shape of the statement"));
  EXPECT_TRUE(rename("x\\"));
  EXPECT_THAT(server.rows("select DepName from QD_sys_DepartMent order by ID"), ElementsAre("x\\", ""));
}

}  // namespace
}  // namespace consoledb
