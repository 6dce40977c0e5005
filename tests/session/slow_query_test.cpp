#include <gmock/gmock.h>

#include "session/query.h"
#include "tests/support/world.h"

namespace consoledb::session {
namespace {

using SlowQuery = test::SessionTest;

TEST_F(SlowQuery, AMinuteOfSilenceIsLetRun) {
  EXPECT_TRUE(has_row(main_db(), "Sleep ", "select sleep(61)"));
  EXPECT_THAT(take_log(), testing::IsEmpty());
}

}  // namespace
}  // namespace consoledb::session
