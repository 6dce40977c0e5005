#include <gmock/gmock.h>

#include <map>

#include "consoledb/org.h"
#include "tests/support/win32/win32_controls.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;

/// The messages that a window received while it was watched, as "name details".
std::vector<std::string> received;
WNDPROC original = nullptr;

LRESULT CALLBACK watch(HWND window, UINT message, WPARAM first, LPARAM second) {
  static const std::map<UINT, const char*> names = {{TVM_GETNEXTITEM, "TVM_GETNEXTITEM"},
                                                    {TVM_SELECTITEM, "TVM_SELECTITEM"}};
  const auto name = names.find(message);
  CString line;
  if (message == TVM_INSERTITEMA) {
    const auto& insert = *reinterpret_cast<const TVINSERTSTRUCTA*>(second);
    line.Format("TVM_INSERTITEMA mask %#x images %d %d last %d data %d text %s", insert.item.mask, insert.item.iImage,
                insert.item.iSelectedImage, insert.hInsertAfter == TVI_LAST ? 1 : 0,
                static_cast<int>(insert.item.lParam), insert.item.pszText);
  } else if (message == TVM_SETITEMA) {
    const auto& item = *reinterpret_cast<const TVITEMA*>(second);
    line.Format("TVM_SETITEMA mask %#x", item.mask);
    if (item.mask == TVIF_PARAM) line.AppendFormat(" data %d", static_cast<int>(item.lParam));
    if (item.mask == TVIF_TEXT) line.AppendFormat(" text %s", item.pszText);
    if ((item.mask & TVIF_IMAGE) != 0) line.AppendFormat(" images %d %d", item.iImage, item.iSelectedImage);
  } else if (message == WM_SETREDRAW) {
    line.Format("WM_SETREDRAW %d", static_cast<int>(first));
  } else if (name != names.end()) {
    line.Format("%s %d", name->second, static_cast<int>(first));
  }
  if (!line.IsEmpty()) received.emplace_back(line.GetString());
  return CallWindowProcA(original, window, message, first, second);
}

class TreeMessages : public test::SessionTest {
 protected:
  TreeMessages() {
    add_department(1, "总部", 0);
    add_client({.hdid = 11, .department = 1, .state = 1, .user = "王伟"});
    original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(controls.tree_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch)));
  }
  ~TreeMessages() override {
    SetWindowLongPtrA(controls.tree_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  }
  test::Win32Controls controls;
};

TEST_F(TreeMessages, AFillSendsThePlatformsOwn) {
  received.clear();
  clienttree_insert_dep(&controls.tree, nullptr, 0, 0, 11);
  EXPECT_THAT(
      received,
      ElementsAre("WM_SETREDRAW 0", "TVM_INSERTITEMA mask 0x23 images 1 1 last 1 data 0 text 总部(1/1)",
                  "TVM_SETITEMA mask 0x4 data 1", "TVM_INSERTITEMA mask 0x23 images 2 2 last 1 data 0 text 王伟",
                  "TVM_SETITEMA mask 0x4 data 11", "TVM_SELECTITEM 9", "TVM_SELECTITEM 8", "WM_SETREDRAW 1"));
  const HTREEITEM top = controls.tree.GetRootItem();
  EXPECT_EQ(controls.text(top), "总部(1/1)");
  EXPECT_EQ(controls.text(controls.tree.GetChildItem(top)), "王伟");

  server.run("update QD_client_Info set Clientstate=0");
  received.clear();
  refreshtree(&controls.tree);
  EXPECT_THAT(received, ElementsAre("WM_SETREDRAW 0", "TVM_GETNEXTITEM 0", "TVM_GETNEXTITEM 4", "TVM_GETNEXTITEM 1",
                                    "TVM_GETNEXTITEM 1", "TVM_SETITEMA mask 0x22 images 3 3",
                                    "TVM_SETITEMA mask 0x1 text 总部(0/1)", "WM_SETREDRAW 1"));
}

}  // namespace
}  // namespace consoledb
