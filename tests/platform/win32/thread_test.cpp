#include "platform/thread.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>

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
  auto thread = std::make_unique<Thread>([] {
    MessageBoxA(nullptr, "text", "box of a thread that is given up", MB_OK);
    went_on = true;
  });
  for (int i = 0; i < 1000 && FindWindowA(nullptr, "box of a thread that is given up") == nullptr; ++i) Sleep(10);
  EXPECT_FALSE(thread->wait(100));
  thread.reset();
  EXPECT_TRUE(went_on);
}

TEST(ThreadTest, AThreadThatDoesNotEndIsEndedByForce) {
  auto thread = std::make_unique<Thread>([] { Sleep(INFINITE); });
  EXPECT_FALSE(thread->wait(100));
  const HANDLE handle = OpenThread(SYNCHRONIZE, FALSE, GetThreadId(reinterpret_cast<HANDLE>(thread->handle())));
  thread.reset();
  EXPECT_EQ(WaitForSingleObject(handle, 0), WAIT_OBJECT_0);
  CloseHandle(handle);
}

}  // namespace
}  // namespace consoledb::platform
