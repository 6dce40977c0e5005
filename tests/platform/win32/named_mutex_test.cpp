#include "platform/named_mutex.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

namespace consoledb::platform {
namespace {

TEST(NamedMutexTest, IsTheSystemsAndTakenOverFromAThreadThatIsGone) {
  NamedMutex mutex("SendData");
  const HANDLE same = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, "SendData");
  ASSERT_NE(same, nullptr);
  std::thread([&] { EXPECT_EQ(WaitForSingleObject(same, 0), WAIT_OBJECT_0); }).join();
  EXPECT_TRUE(mutex.lock(10'000));
  mutex.unlock();
  CloseHandle(same);
}

TEST(NamedMutexTest, ANameThatIsTakenLeavesItPrivate) {
  const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, "SendData");
  ASSERT_NE(event, nullptr);
  NamedMutex mutex("SendData");
  EXPECT_TRUE(mutex.lock(0));
  mutex.unlock();
  CloseHandle(event);
}

}  // namespace
}  // namespace consoledb::platform
