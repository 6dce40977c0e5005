#include "query/batch.h"

#include <gmock/gmock.h>

#include <numeric>

#include "query/guard.h"
#include "query/query.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

/// The rows of each answer as "index:text", a failed answer as "index!".
class BatchTest : public RelayedSession {
 protected:
  ~BatchTest() override { EXPECT_TRUE(usable()); }

  static std::vector<std::string> read(SqlTemplate<int> sql, std::span<const int> numbers,
                                       const std::function<void(const Answer&, const Row&)>& on_row = {}) {
    std::vector<std::string> read;
    for (Answer& answer : query_each(aux_db(), "Stem  ", sql, numbers, each)) {
      const std::string index = std::to_string(answer.index());
      guarded("Stem   error:%d\n", [&] {
        for (const Row& row : answer) {
          if (on_row) on_row(answer, row);
          read.push_back(index + ":" + row.text(0));
        }
        if (!answer.ok()) read.push_back(index + "!");
      });
    }
    return read;
  }
};

TEST_F(BatchTest, EachStatementFailsAloneAndIsNotAskedAgain) {
  // The statement of 3 fails before its first row, that of 5 behind its first one.
  alter_schema(
      "create function refuse(number int) returns int deterministic begin if number in (3,15) then signal "
      "sqlstate '45000' set message_text='refused'; end if; return number; end;"
      "create view QD_client_ArpWarn_v as select seq as number,refuse(seq) as checked from seq_1_to_20");
  const std::vector numbers{1, 2, 3, 4, 5, 6, 7};
  start_statement_log();
  EXPECT_THAT(
      read("select checked from QD_client_ArpWarn_v where number mod 10=%d", numbers),
      ElementsAre("0:1", "0:11", "1:2", "1:12", "2!", "3:4", "3:14", "4:5", "4!", "5:6", "5:16", "6:7", "6:17"));
  // Seven at once, then one, two and one behind each failure, and the rest.
  EXPECT_THAT(statements(), SizeIs(7 + 1 + 2 + 1 + 1));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Stem  mysql_"), "Stem  mysql_use_result error:refused"));
}

TEST_F(BatchTest, ALinkThatBreaksCostsOneAnswerWhereverItBreaks) {
  const std::vector numbers{1, 2, 3, 4, 5, 6};
  constexpr int rows_of_each = 200;
  const auto read_answers = [&] {  // the answers with all of their rows, and the others
    std::string answers;
    for (Answer& answer :
         query_each(aux_db(), "Stem  ", "select %d,repeat('x',1000) from seq_1_to_200", numbers, each)) {
      int count = 0;
      for (const Row& row : answer) count += row.integer(0) == numbers[answer.index()] ? 1 : 0;
      answers += !answer.ok() ? '-' : count == rows_of_each ? 'w' : '?';
    }
    return answers;
  };
  std::string answers;
  const Traffic whole = relay().traffic_of([&] { answers = read_answers(); });
  EXPECT_EQ(answers, "wwwwww");
  EXPECT_EQ(whole.round_trips, 1);

  const std::int64_t of_one = whole.answer_bytes / static_cast<std::int64_t>(numbers.size());
  struct Case {
    std::int64_t bytes;
    const char* answers;
    const char* line;
  };
  const Case cases[] = {
      {0, "-wwwww", "Stem  mysql_real_query error:"},
      {of_one / 2, "-wwwww", "Stem  mysql_use_result error:"},
      {of_one, "w-wwww", "Stem  mysql_real_query error:"},
      {3 * of_one + of_one / 2, "www-ww", "Stem  mysql_use_result error:"},
      {whole.answer_bytes - 1, "wwwww-", "Stem  mysql_use_result error:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    relay().cut_after(c.bytes);
    EXPECT_EQ(read_answers(), c.answers);
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(c.line)));
  }
}

TEST_F(BatchTest, WhatThrowsEndsItsOwnAnswerAndANestedStatementFailsAlone) {
  const std::vector numbers{1, 2, 3};
  EXPECT_THAT(read("select if(%d=2 and seq=2,null,seq) from seq_1_to_3", numbers,
                   [](const Answer&, const Row& row) { static_cast<void>(row.integer(0)); }),
              ElementsAre("0:1", "0:2", "0:3", "1:1", "2:1", "2:2", "2:3"));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Stem   error:")));

  EXPECT_THAT(read("select %d", numbers,
                   [](const Answer&, const Row&) {
                     EXPECT_FALSE(has_row(aux_db(), "Nested  ", "select 1"));
                     EXPECT_TRUE(has_row(main_db(), silent, "select 1"));
                   }),
              ElementsAre("0:1", "1:2", "2:3"));
  EXPECT_THAT(
      take_log(),
      testing::AllOf(SizeIs(3), testing::Each(StartsWith("Nested  mysql_real_query error:Commands out of sync"))));
}

TEST_F(BatchTest, ManyTakeFewRoundTripsAndAMissingTableCostsNoFlood) {
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 1);
  EXPECT_EQ(relay().traffic_of([&] { EXPECT_THAT(read("select %d", numbers), SizeIs(1000)); }).round_trips, 4);
  EXPECT_THAT(read("select %d", {}), IsEmpty());

  start_statement_log();
  EXPECT_THAT(read("select %d from nothing", numbers), SizeIs(1000));
  EXPECT_THAT(statements(), SizeIs(256 + 999));
  EXPECT_THAT(take_log(), SizeIs(1000));
}

}  // namespace
}  // namespace consoledb::test
