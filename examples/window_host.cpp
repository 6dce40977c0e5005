// A host with a window: loads consoledb.dll while it runs and shows the department tree in a tree view.
// It runs in a directory with a QDSet.ini. "window_host --print FILE" writes the view's items to a file and ends.

#include <consoledb/consoledb.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <fstream>

#include "ui/win32/tree.h"

namespace {

HMODULE library = LoadLibraryA("consoledb.dll");

/// An export of the library, typed by its own declaration.
#define EXPORT(name) reinterpret_cast<decltype(&consoledb::name)>(GetProcAddress(library, #name))

void print(HWND view, const consoledb::CTreeCtrl& tree, const char* path) {
  std::ofstream file(path);
  consoledb::walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, auto above) {
    char text[512] = "";
    TVITEMA read{TVIF_TEXT, item, 0, 0, text, sizeof text, 0, 0, 0, 0};
    SendMessageA(view, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
    file << std::string(2 * above.size(), ' ') << text << '\n';
    return false;
  });
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (library == nullptr) return 2;
  EXPORT(init_database_server)(nullptr, "My console");
  if (EXPORT(connect_batabase_server)(EXPORT(get_database_ip)(), EXPORT(get_database_account)(),
                                      EXPORT(get_database_password)(), EXPORT(get_database_svr_port)()) == 0) {
    if (__argc == 1) EXPORT(simplemsgboxstr)("No connection; c:\\ConsoleError.txt tells why.");
    return 1;
  }
  EXPORT(get_global_initdb)()->accountType = 1;  // sees every department

  InitCommonControls();
  HWND view =
      CreateWindowA(WC_TREEVIEWA, "My console", WS_OVERLAPPEDWINDOW | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                    0, 0, 480, 720, nullptr, nullptr, nullptr, nullptr);
  consoledb::ui::Win32Tree tree(view);
  EXPORT(clienttree_insert_dep)(&tree, nullptr, 0, consoledb::label_with_address, 0);
  EXPORT(show_nodep_usr)(&tree, consoledb::label_with_address);
  if (__argc == 3 && std::strcmp(__argv[1], "--print") == 0) return print(view, tree, __argv[2]), 0;

  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) tree.Expand(item);
  ShowWindow(view, SW_SHOW);
  while (IsWindow(view)) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&message);
    else
      WaitMessage();
  }
  return 0;
}
