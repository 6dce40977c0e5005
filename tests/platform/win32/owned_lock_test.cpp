#include <gmock/gmock.h>
#include <windows.h>

#include "query/query.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using AbandonedConnection = test::SessionTest;

TEST_F(AbandonedConnection, IsRestoredForTheNextUser) {
  const HANDLE reads = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const HANDLE thread = CreateThread(
      nullptr, 0,
      [](void* event) -> DWORD {
        Rows rows = query(main_db(), "Reader ", "select seq from seq_1_to_1000000");
        static_cast<void>(rows.begin());
        SetEvent(event);
        Sleep(INFINITE);
        return 0;
      },
      reads, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(reads, 10'000), WAIT_OBJECT_0);
  TerminateThread(thread, 0);
  ASSERT_EQ(WaitForSingleObject(thread, 10'000), WAIT_OBJECT_0);

  EXPECT_TRUE(usable());
  EXPECT_THAT(take_log(), testing::IsEmpty());
  CloseHandle(thread);
  CloseHandle(reads);
}

}  // namespace
}  // namespace consoledb
