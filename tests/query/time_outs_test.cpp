#include <gmock/gmock.h>

#include <thread>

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

/// A connection to a database server that takes any login and confirms what it is asked.
class AnyLogin {
 public:
  explicit AnyLogin(test::SystemServer& faker) : side_(faker.accept()) {
    using namespace std::string_literals;
    send(0, "\n5.5.5-10.11.0\0\1\0\0\0saltsalt\0\x08\x82\x1c\2\0\x08\0\x15"s + std::string(10, '\0') +
                "saltsaltsalt\0mysql_native_password\0"s);
    confirm(2);
  }
  void read() {
    const std::string header = side_.read(4);
    side_.read(static_cast<unsigned char>(header.at(0)));
  }
  void confirm(char number = 1) {
    read();
    send(number, std::string("\0\0\0\2\0\0\0", 7));
  }
  test::ServerSide& side() { return side_; }

 private:
  void send(char number, const std::string& payload) {
    side_.send(std::string{static_cast<char>(payload.size()), '\0', '\0', number} + payload);
  }
  test::ServerSide side_;
};

TEST_F(TimeOutsTest, ALinkThatIsSilentAfterItsLoginCostsOneTimeOut) {
  time_outs() = {.connect_seconds = 1, .read_seconds = 300, .unreachable_milliseconds = 10'000};
  test::SystemServer faker(get_database_svr_port());
  std::thread link_and_break([&] {
    AnyLogin main(faker);
    main.confirm();
    AnyLogin aux(faker);
    for (AnyLogin* settled : {&aux, &main, &aux, &main}) settled->confirm();
    main.side().reset();
  });
  EXPECT_EQ(connect("", faker.address().c_str()), 1);
  link_and_break.join();
  take_log();

  std::thread silence([&] { AnyLogin(faker).side().read_to_end(); });
  const auto time = milliseconds([] {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(select_one());
  });
  EXPECT_THAT(time, AllOf(Ge(900), Lt(1'800)));
  EXPECT_THAT(take_log(), ElementsAre(StartsWith("One mysql_real_query error:Lost connection"),
                                      "One mysql_real_query error:the server does not answer",
                                      "One mysql_real_query error:the server does not answer"));
  silence.join();
}

}  // namespace
}  // namespace consoledb
