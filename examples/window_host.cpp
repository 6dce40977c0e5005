// A host with a window: loads consoledb.dll while it runs and shows the department tree in a tree view, with icons.
// It runs in a directory with a QDSet.ini. "window_host --print FILE" writes the view's items to a file and ends.

#include <consoledb/consoledb.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <iterator>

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

/// What the tree's image numbers show: a folder for a department (1), a green screen for a client that is online (2), a
/// grey one for a client that is not (3).
HIMAGELIST make_icons() {
  constexpr int size = 16;
  constexpr COLORREF background = RGB(255, 0, 255);
  constexpr struct {
    COLORREF fill;
    RECT parts[2];
  } icons[] = {
      {background, {}},
      {RGB(240, 200, 90), {{1, 3, 7, 6}, {1, 5, 15, 14}}},
      {RGB(40, 180, 70), {{1, 2, 15, 12}, {4, 13, 12, 15}}},
      {RGB(190, 190, 190), {{1, 2, 15, 12}, {4, 13, 12, 15}}},
  };
  const HDC screen = GetDC(nullptr);
  const HDC drawing = CreateCompatibleDC(screen);
  const HBITMAP strip = CreateCompatibleBitmap(screen, size * static_cast<int>(std::size(icons)), size);
  const HGDIOBJ before = SelectObject(drawing, strip);
  const auto fill = [&](const RECT& area, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(drawing, &area, brush);
    DeleteObject(brush);
  };
  int left = 0;
  for (const auto& icon : icons) {
    fill({left, 0, left + size, size}, background);
    for (RECT part : icon.parts) {
      if (IsRectEmpty(&part)) continue;
      OffsetRect(&part, left, 0);
      fill(part, RGB(70, 70, 70));
      InflateRect(&part, -1, -1);
      fill(part, icon.fill);
    }
    left += size;
  }
  SelectObject(drawing, before);
  const HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 4, 0);
  ImageList_AddMasked(list, strip, background);
  DeleteObject(strip);
  DeleteDC(drawing);
  ReleaseDC(nullptr, screen);
  return list;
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
  TreeView_SetImageList(view, make_icons(), TVSIL_NORMAL);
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
