#include "platform/default_desktop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "consoledb/session.h"

namespace consoledb {
namespace {

/// Waits for the message box, notes its text and presses a button.
std::string answer_message_box(int button) {
  HWND box = nullptr;
  while ((box = FindWindowA("#32770", "标题")) == nullptr) Sleep(10);
  constexpr int text_item = 0xFFFF;
  char text[512] = "";
  GetDlgItemTextA(box, text_item, text, sizeof text);
  PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  while (IsWindow(box)) Sleep(10);
  return text;
}

TEST(Desktop, MessageBoxesAreTheSystemsOwn) {
  init_database_server(GetModuleHandleA(nullptr), "标题");
  struct Case {
    int (*show)();
    int button;
    std::string text;
  };
  const Case cases[] = {
      {[] { return simplemsgboxstryesno("删除？"); }, message_box::yes, "删除？"},
      {[] { return simplemsgbox(1); }, message_box::ok, "资源"},
      {[] { return simplemsgbox(2); }, message_box::ok, std::string(254, 's')},
      {[] { return simplemsgbox(3); }, message_box::ok, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    std::thread user([&] { shown = answer_message_box(c.button); });
    EXPECT_EQ(c.show(), c.button);
    user.join();
    EXPECT_EQ(shown, c.text);
  }
}

TEST(Desktop, WindowsAreTheSystemsOwn) {
  Desktop& desktop = platform::default_desktop();
  const HWND window = CreateWindowA("STATIC", "备份文件正在传输", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(desktop.find_window("备份文件正在传输"), window);
  desktop.set_window_title(window, "已接收：40%\n");
  EXPECT_EQ(desktop.find_window("备份文件正在传输"), nullptr);
  EXPECT_EQ(desktop.find_window("已接收：40%\n"), window);
  desktop.close_window(window);
  EXPECT_TRUE(desktop.is_window(window)) << "it is only asked to";
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_FALSE(desktop.is_window(window));
}

}  // namespace
}  // namespace consoledb
