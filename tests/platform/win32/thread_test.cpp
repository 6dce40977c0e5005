#include "platform/thread.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

namespace consoledb::platform {
namespace {

TEST(ThreadTest, WhatItSendsToTheWaitingThreadsWindowIsServed) {
  static std::atomic<int> received = 0;
  WNDCLASSA type{};
  type.lpszClassName = "receiver";
  type.lpfnWndProc = [](HWND window, UINT message, WPARAM wide, LPARAM parameter) -> LRESULT {
    if (message == WM_COPYDATA) ++received;
    return DefWindowProcA(window, message, wide, parameter);
  };
  RegisterClassA(&type);
  const HWND window = CreateWindowA("receiver", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  Thread thread([window] {
    for (int i = 0; i < 3; ++i) {
      COPYDATASTRUCT record{};
      SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
    }
  });
  EXPECT_TRUE(thread.wait(10'000));
  EXPECT_EQ(received, 3);
  DestroyWindow(window);
}

TEST(ThreadTest, AMessageBoxIsClosedAndItsThreadEndsByItself) {
  static std::atomic<bool> went_on = false;
  Thread thread([] {
    MessageBoxA(nullptr, "text", "box of a thread that is given up", MB_OK);
    went_on = true;
  });
  for (int i = 0; i < 1000 && FindWindowA(nullptr, "box of a thread that is given up") == nullptr; ++i) Sleep(10);
  EXPECT_FALSE(thread.wait(100));
  thread.give_up();
  EXPECT_TRUE(thread.wait(0));
  EXPECT_TRUE(went_on);
}

TEST(ThreadTest, AThreadThatDoesNotEndIsEndedByForce) {
  Thread thread([] { Sleep(INFINITE); });
  EXPECT_FALSE(thread.wait(100));
  thread.give_up();
  EXPECT_TRUE(thread.wait(0));
}

}  // namespace
}  // namespace consoledb::platform
