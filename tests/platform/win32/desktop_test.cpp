#include "platform/desktop.h"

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
  char text[512] = "";
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "STATIC") == 0 && text[0] == '\0') GetWindowTextA(child, text, sizeof text);
  }
  PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  while (IsWindow(box)) Sleep(10);
  return text;
}

TEST(Desktop, MessageBoxesAreTheSystemsOwn) {
  init_database_server(GetModuleHandleA(nullptr), "标题");
  struct Case {
    int (*show)();
    int button;
    const char* text;
  };
  const std::string cut(254, 's');
  const Case cases[] = {
      {[] { return simplemsgboxstryesno("删除？"); }, message_box::yes, "删除？"},
      {[] { return simplemsgboxstryesno("删除？"); }, message_box::no, "删除？"},
      {[] { return simplemsgbox(1); }, message_box::ok, "资源"},
      {[] { return simplemsgbox(2); }, message_box::ok, cut.c_str()},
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

}  // namespace
}  // namespace consoledb
