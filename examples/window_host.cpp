// A host with a window: loads consoledb.dll while it runs and shows the department tree in a tree view.
// It runs in a directory with a QDSet.ini. With --print it writes the tree view's items to a file instead of waiting
// for its window to be closed: window_host --print FILE

#include <consoledb/consoledb.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <fstream>

#include "ui/win32/tree.h"

namespace {

HMODULE library = LoadLibraryA("consoledb.dll");

/// An export, by its own declaration: bind(&consoledb::get_client_num, "get_client_num")
template <class Function>
Function bind(Function /*declared*/, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}
#define EXPORT(name) bind(static_cast<decltype(&consoledb::name)>(nullptr), #name)

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message == WM_SIZE) MoveWindow(GetWindow(window, GW_CHILD), 0, 0, LOWORD(second), HIWORD(second), TRUE);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, first, second);
}

void print(HWND view, const consoledb::CTreeCtrl& tree, const char* path) {
  std::ofstream file(path);
  consoledb::walk_tree(tree, tree.GetRootItem(), [&](HTREEITEM item, auto above) {
    char text[512] = "";
    TVITEMA read{};
    read.hItem = item;
    read.mask = TVIF_TEXT;
    read.pszText = text;
    read.cchTextMax = sizeof text;
    SendMessageA(view, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
    file << std::string(2 * above.size(), ' ') << text << '\n';
    return false;
  });
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (library == nullptr) return 2;
  EXPORT(init_database_server)(nullptr, "My console");
  if (EXPORT(connect_batabase_server)(EXPORT(get_database_ip)(), EXPORT(get_database_account)(),
                                      EXPORT(get_database_password)(), EXPORT(get_database_svr_port)()) == 0) {
    EXPORT(simplemsgboxstr)("No connection; c:\\ConsoleError.txt tells why.");
    return 1;
  }
  EXPORT(get_global_initdb)()->accountType = 1;  // sees every department

  InitCommonControls();
  WNDCLASSA description{};
  description.lpfnWndProc = window_procedure;
  description.hInstance = instance;
  description.lpszClassName = "window_host";
  RegisterClassA(&description);
  HWND window = CreateWindowA("window_host", "My console", WS_OVERLAPPEDWINDOW, 0, 0, 480, 720, nullptr, nullptr,
                              instance, nullptr);
  HWND view = CreateWindowA(WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                            0, 0, 480, 720, window, nullptr, instance, nullptr);

  consoledb::ui::Win32Tree tree(view);
  EXPORT(clienttree_insert_dep)(&tree, nullptr, 0, consoledb::label_with_address, 0);
  EXPORT(show_nodep_usr)(&tree, consoledb::label_with_address);
  if (__argc == 3 && std::strcmp(__argv[1], "--print") == 0) {
    print(view, tree, __argv[2]);
    return 0;
  }
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) tree.Expand(item);
  ShowWindow(window, SW_SHOW);
  for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0; DispatchMessageA(&message)) TranslateMessage(&message);
}
