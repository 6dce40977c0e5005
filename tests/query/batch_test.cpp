#include "query/batch.h"

#include <gmock/gmock.h>

#include "query/guard.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

/// The rows of each answer as "index:text", a failed answer as "index!".
class BatchTest : public ExportTest {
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

}  // namespace
}  // namespace consoledb::test
