#include "tests/support/relay.h"

#include "platform/local_time.h"
#include "query/query.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

class RelayTest : public RelayedSession {
 protected:
  /// How many rows arrive.
  static int read_rows() {
    int count = 0;
    Rows rows = query(main_db(), "Rows ", "select seq,repeat('x',1000) from seq_1_to_2000");
    for (const Row& row : rows) count += row.integer(0) == count + 1 ? 1 : 0;
    return count;
  }
};

TEST_F(RelayTest, DelaysARoundTripAndCountsIt) {
  constexpr int milliseconds = 60;
  relay().delay(milliseconds);
  const std::int64_t start = platform::steady_milliseconds();
  Traffic traffic = relay().traffic_of([] { EXPECT_EQ(read_rows(), 2'000); });
  EXPECT_THAT(platform::steady_milliseconds() - start, AllOf(Ge(milliseconds), Lt(10 * milliseconds)))
      << "what is on its way does not wait for what was before it";
  EXPECT_EQ(traffic.round_trips, 1);
  EXPECT_THAT(traffic.answer_bytes, AllOf(Ge(2'000'000), Lt(2'050'000)));

  traffic = relay().traffic_of([] { EXPECT_TRUE(usable()); });
  EXPECT_EQ(traffic.round_trips, 2);
}

TEST_F(RelayTest, CutsBehindAByteAndLetsLinksCome) {
  const std::int64_t whole = relay().traffic_of([] { read_rows(); }).answer_bytes;
  for (const std::int64_t bytes : {std::int64_t{0}, std::int64_t{1}, whole / 2, whole - 1}) {
    relay().cut_after(bytes);
    int count = 0;
    EXPECT_EQ(relay().traffic_of([&] { count = read_rows(); }).answer_bytes, bytes);
    EXPECT_TRUE(relay().has_cut());
    EXPECT_EQ(count > 0, bytes > 1);
    EXPECT_THAT(take_log(), ElementsAre(StartsWith(count == 0 ? "Rows mysql_real_query error:Lost connection"
                                                              : "Rows mysql_use_result error:Lost connection")));
    EXPECT_TRUE(usable());
  }
  relay().cut_after(whole);
  EXPECT_EQ(read_rows(), 2'000);
  EXPECT_FALSE(relay().has_cut());

  relay().admit(false);
  EXPECT_EQ(read_rows(), 0) << "the cut stands before the next answer";
  EXPECT_EQ(read_rows(), 0);
  EXPECT_THAT(take_log(), testing::Each(StartsWith("Rows mysql_real_query error:")));
  relay().admit(true);
  EXPECT_EQ(read_rows(), 2'000);
}

}  // namespace
}  // namespace consoledb::test
