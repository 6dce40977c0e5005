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

/// Waits for the file dialog, types a name and presses a button.
void answer_file_dialog(const char* name, int button) {
  HWND box = nullptr;
  DWORD process = 0;
  do {
    Sleep(10);
    box = FindWindowExA(nullptr, box, "#32770", nullptr);
    GetWindowThreadProcessId(box, &process);
  } while (box == nullptr || process != GetCurrentProcessId());
  constexpr int name_item = 0x47C;
  HWND edit = nullptr;
  while ((edit = FindWindowExA(FindWindowExA(GetDlgItem(box, name_item), nullptr, "ComboBox", nullptr), nullptr, "Edit",
                               nullptr)) == nullptr)
    Sleep(10);
  while (!IsWindowVisible(edit)) Sleep(10);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
  PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
}

TEST(Desktop, FileDialogsAreTheSystemsOwnAndLeaveTheWorkingDirectory) {
  char directory[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof directory, directory);
  const struct {
    FileChoice choice;
    int button;
    const char* path;
  } cases[] = {{FileChoice::to_save, file_dialog::ok, "c:\\windows\\temp\\rules of 慭.plo"},
               {FileChoice::to_open, file_dialog::ok, "c:\\windows\\win.ini"},
               {FileChoice::to_open, file_dialog::cancelled, "unchanged"}};
  for (const auto& c : cases) {
    CString path = "unchanged";
    std::thread user(answer_file_dialog, c.path, c.button);
    EXPECT_EQ(platform::default_desktop().ask_for_file(c.choice, "策略文件 (*.plo)|*.plo|", &path), c.button);
    user.join();
    EXPECT_EQ(path, c.path);
    char after[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof after, after);
    EXPECT_STREQ(after, directory);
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
