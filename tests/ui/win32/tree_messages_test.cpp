#include <gmock/gmock.h>

#include "consoledb/org.h"
#include "tests/support/tree_text.h"
#include "tests/support/win32/win32_controls.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;

/// What fills and refreshes a tree, as it was received.
std::vector<std::string> received;

LRESULT CALLBACK watch(HWND window, UINT message, WPARAM first, LPARAM second, UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  CString line;
  if (message == TVM_INSERTITEMA) line = "insert";
  if (message == TVM_SETITEMA) line.Format("set %#x", reinterpret_cast<const TVITEMA*>(second)->mask);
  if (message == TVM_SELECTITEM) line.Format("select %d", static_cast<int>(first));
  if (message == TVM_GETNEXTITEM) line.Format("next %d", static_cast<int>(first));
  if (message == WM_SETREDRAW) line.Format("redraw %d", static_cast<int>(first));
  if (!line.IsEmpty()) received.emplace_back(line.view());
  return DefSubclassProc(window, message, first, second);
}

using TreeMessages = test::SessionTest;

TEST_F(TreeMessages, AFillAndARefreshSendThePlatformsOwn) {
  add_department(1, "总部", 0);
  add_client({.hdid = 11, .department = 1, .state = 1, .user = "王伟"});
  test::Win32Controls controls;
  SetWindowSubclass(controls.tree.window.get(), watch, 0, 0);
  clienttree_insert_dep(&controls.tree, nullptr, 0, 0, 11);
  EXPECT_THAT(std::exchange(received, {}),
              ElementsAre("redraw 0", "insert", "set 0x4", "insert", "set 0x4", "select 9", "select 8", "redraw 1"));
  EXPECT_THAT(test::lines(controls.tree), ElementsAre("总部(1/1)#1:1", ".王伟#2:11"));

  server.run("update QD_client_Info set Clientstate=0");
  received.clear();
  refreshtree(&controls.tree);
  EXPECT_THAT(received,
              ElementsAre("redraw 0", "next 0", "next 4", "next 1", "next 1", "set 0x22", "set 0x1", "redraw 1"));
  EXPECT_THAT(test::lines(controls.tree), ElementsAre("总部(0/1)#1:1", ".王伟#3:11"));
}

}  // namespace
}  // namespace consoledb
