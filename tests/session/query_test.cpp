#include "session/query.h"

#include <gmock/gmock.h>

#include <thread>

#include "session/guard.h"
#include "tests/support/world.h"

namespace consoledb::session {
namespace {

using test::SessionTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class QueryTest : public SessionTest {
 protected:
  /// Reads a query as an export does. @return the sum of the first column, -1 for a failure.
  template <class OnRow>
  static int read(SqlTemplate<> sql, OnRow on_row) {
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
  static int read(SqlTemplate<> sql) {
    return read(sql, [](const Row&) {});
  }
};

constexpr const char* many_rows = "select seq from seq_1_to_100000";

TEST_F(QueryTest, StreamsRowsAndTellsNoRowsFromNullsAndEmptyTexts) {
  EXPECT_EQ(read("select 3 union all select 4"), 7);
  EXPECT_EQ(read("select 1 from QD_client_Info"), 0);
  EXPECT_EQ(read("select 1,null,''",
                 [](const Row& row) {
                   EXPECT_STREQ(row.text(1), "");
                   EXPECT_STREQ(row.text(2), "");
                 }),
            1);
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, EachFailureHasItsLineAndLeavesTheSessionUsable) {
  struct Case {
    SqlTemplate<> sql;
    const char* line;
  };
  const Case cases[] = {
      {"select from", "Stem  mysql_real_query error:You have an error"},
      {"select 1 from nothing", "Stem  mysql_real_query error:Table 'qdsoftdb.nothing' doesn't exist"},
      {"", "Stem  mysql_real_query error:Query was empty"},
      {"delete from QD_client_Info", "Stem  mysql_use_result error:"},
      {"select null", "Stem   error:"},
      {"select 1; select 1 from nothing", "Stem  mysql_real_query error:Table"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.sql), -1) << c.sql.sql();
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(c.line))) << c.sql.sql();
    EXPECT_TRUE(usable()) << c.sql.sql();
  }
  read("delete from QD_client_Info");
  EXPECT_THAT(take_log(), ElementsAre("Stem  mysql_use_result error:"));
}

TEST_F(QueryTest, AMissingColumnTakesTheExceptionPath) {
  EXPECT_EQ(read("select 1", [](const Row& row) { static_cast<void>(row.text(1)); }), -1);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Stem   error:")));
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, WhatIsThrownInALoopFreesTheResult) {
  EXPECT_EQ(read(many_rows, [](const Row&) { throw std::bad_alloc(); }), -1);
  EXPECT_EQ(read(many_rows, [](const Row&) { throw 1; }), -1);
  EXPECT_EQ(take_log().size(), 2U);
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, AnEarlyStopAndSeveralStatementsLeaveTheConnectionClean) {
  EXPECT_TRUE(has_row(main_db(), silent, many_rows));
  EXPECT_TRUE(usable());
  EXPECT_EQ(read("select 1; select 2; delete from QD_client_Info; select 3"), 1);
  EXPECT_TRUE(usable());
  EXPECT_TRUE(execute("Line mysql_real_query error:%s\n", "select 1; select 2"));
  EXPECT_TRUE(usable());
  EXPECT_FALSE(execute("Line  mysql_real_query error:%s\n", "select 1; delete from nothing"));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Line  mysql_real_query error:Table")));
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, AStatementInsideAResultIsRefusedAndTheResultGoesOn) {
  const int sum = read("select 1 union all select 2", [](const Row&) {
    EXPECT_FALSE(has_row(main_db(), "Inner ", "select 1"));
    EXPECT_FALSE(execute("Inner2 mysql_real_query error:%s\n", "delete from QD_client_Info"));
    EXPECT_TRUE(has_row(aux_db(), "Inner ", "select 1"));
    EXPECT_EQ(connect_batabase_server("127.0.0.1", "nobody", "", 1), 1);
  });
  EXPECT_EQ(sum, 3);
  const std::string text = "error:Commands out of sync; you can't run this command now";
  EXPECT_THAT(take_log(), ElementsAre("Inner mysql_real_query " + text, "Inner2 mysql_real_query " + text,
                                      "Inner mysql_real_query " + text, "Inner2 mysql_real_query " + text));
  EXPECT_TRUE(usable());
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
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(QueryTest, AStreamThatBreaksIsAFailure) {
  bool killed = false;
  const int sum = read("select seq,repeat('x',1000) from seq_1_to_1000000", [&](const Row&) {
    if (!std::exchange(killed, true)) server.kill_module_connections();
  });
  EXPECT_EQ(sum, -1);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Stem  mysql_use_result error:Lost connection")));
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, ColumnGivesAllOrNothing) {
  EXPECT_EQ(column(main_db(), silent, "select 1 union all select 2"), (std::vector{1, 2}));
  EXPECT_EQ(column(main_db(), silent, "select 1; select 1 from nothing"), std::nullopt);
}

TEST_F(QueryTest, AHostileValueReachesNoRow) {
  struct Case {
    const char* value;
    bool stored_where_backslash_escapes;
    bool stored_elsewhere;
  };
  const std::string sixty_four_kilobytes(65536, 'x');
  const Case cases[] = {
      {"x' or '1'='1", false, false},
      {"a'; delete from QD_client_Info; -- ", false, false},
      {"trailing\\", false, true},
      {"\\\x91\\", false, true},
      {"慭", true, true},
      {"镕", true, true},
      {"研发部", true, true},
      {sixty_four_kilobytes.c_str(), false, false},
      {"lone\x91", false, false},  // the server takes no broken character
  };
  add_department(1, "before", 0);
  add_client({.hdid = 1, .department = 1});
  for (const bool backslash_escapes : {true, false}) {
    execute("Mode mysql_real_query error:%s\n", "set sql_mode=%s",
            Verbatim(backslash_escapes ? "'STRICT_TRANS_TABLES'" : "'STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES'"));
    for (const Case& c : cases) {
      server.run("update QD_sys_DepartMent set DepName='before'");
      const bool stored = backslash_escapes ? c.stored_where_backslash_escapes : c.stored_elsewhere;
      EXPECT_EQ(execute("Line  mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s' where ID=%d",
                        c.value, 1),
                stored)
          << c.value;
      EXPECT_EQ(server.value("select DepName from QD_sys_DepartMent"), stored ? c.value : "before");
      EXPECT_EQ(has_row(main_db(), silent, "select 1 from QD_sys_DepartMent where DepName='%s'", c.value), stored);
      EXPECT_EQ(server.value("select count(*) from QD_client_Info"), "1");
      if (stored) {
        EXPECT_THAT(take_log(), IsEmpty()) << c.value;
      } else {
        EXPECT_THAT(take_log(), ElementsAre(StartsWith("Line  mysql_real_query error:"))) << c.value;
      }
    }
  }
}

TEST_F(QueryTest, TheRuleOfTheRestoredLinkCounts) {
  add_department(1, "before", 0);
  add_department(2, "before", 0);
  alter_server("set global sql_mode='NO_BACKSLASH_ESCAPES'", "set global sql_mode=default");
  server.kill_module_connections();
  EXPECT_FALSE(execute("Line  mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s' where ID=%d",
                       "x\\' where 1=1 -- ", 1));
  EXPECT_EQ(server.value("select count(*) from QD_sys_DepartMent where DepName='before'"), "2");
  EXPECT_EQ(take_log().size(), 1U);
  EXPECT_TRUE(execute("Line  mysql_real_query error:%s\n", "update QD_sys_DepartMent set DepName='%s'", "x\\"));
  EXPECT_TRUE(usable());
}

TEST_F(QueryTest, AnExceptionInAWriteIsLoggedUnderItsStem) {
  StatementLine("Console!C::M()   mysql_real_query error:%s\n").write_exception(5);
  EXPECT_THAT(take_log(), ElementsAre("Console!C::M()   error:5"));
}

}  // namespace
}  // namespace consoledb::session
