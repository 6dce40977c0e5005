#include <gmock/gmock.h>

#include "platform/local_time.h"
#include "query/query.h"
#include "tests/support/system_server.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;
using testing::StartsWith;

class TimeOutsTest : public test::ServerTest {
 protected:
  TimeOutsTest() { init_database_server(nullptr, ""); }
  static std::int64_t milliseconds(auto&& action) {
    const std::int64_t start = platform::steady_milliseconds();
    action();
    return platform::steady_milliseconds() - start;
  }
  static bool select_one() { return has_row(main_db(), "One ", "select 1"); }
};

TEST_F(TimeOutsTest, AServerThatSaysNothingFailsTheConnect) {
  const test::SystemServer silence(get_database_svr_port());
  const auto time = milliseconds([&] { EXPECT_EQ(connect("ka47mp", silence.address().c_str()), 0); });
  EXPECT_THAT(time, AllOf(Ge(9'000), Lt(12'000)));  // two connections, 5 s each
  EXPECT_THAT(take_log(),
              ElementsAre(StartsWith("Console!connect_batabase_server  mysql_real_connect:Lost connection")));
  EXPECT_EQ(connect(), 1);
}

TEST_F(TimeOutsTest, AServerThatFallsSilentCostsOneTimeOutUntilItsTimeIsOverOrAConnect) {
  EXPECT_GE(time_outs().read_seconds, 300U) << "a statement may take minutes";
  time_outs() = {.connect_seconds = 5, .read_seconds = 1, .unreachable_milliseconds = 2'000};
  ASSERT_EQ(connect(), 1);
  const auto silent_query = milliseconds([] { EXPECT_FALSE(has_row(main_db(), "Sleep ", "select sleep(30)")); });
  EXPECT_THAT(silent_query, AllOf(Ge(900), Lt(2'000)));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Sleep mysql_real_query error:Lost connection")));

  const auto refused = milliseconds([] {
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(select_one());
  });
  EXPECT_LT(refused, 500);
  EXPECT_THAT(take_log(),
              AllOf(testing::SizeIs(100), testing::Each("One mysql_real_query error:the server does not answer")));
  EXPECT_TRUE(has_row(aux_db(), "Aux ", "select 1"));
  const auto waited = milliseconds([] {
    while (!select_one()) take_log();
  });
  EXPECT_LT(waited, 5'000);

  int rows_read = 0;
  {
    Rows rows = query(main_db(), "Stream ", "select repeat('x',100000),sleep(if(seq=50,30,0)) from seq_1_to_100");
    for (const Row& row : rows) rows_read += row.text(0)[0] == 'x' ? 1 : 0;
    EXPECT_FALSE(rows.ok());
  }
  EXPECT_GT(rows_read, 0);
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("Stream mysql_use_result error:Lost connection")));
  EXPECT_FALSE(select_one());
  EXPECT_EQ(connect(), 1) << "a connect that succeeds ends the wait";
  EXPECT_TRUE(select_one());
}

}  // namespace
}  // namespace consoledb
