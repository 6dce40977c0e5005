/// @file
/// Filling the platform's list view at index 0, with redraw suspended and not: prints milliseconds.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/win32/list.h"

namespace {

using consoledb::ui::Win32List;

struct Fill {
  int rows;  ///< as many as went in before the time was up
  double milliseconds;
};

Fill fill(HWND view, int rows, bool suspended) {
  constexpr ULONGLONG limit = 60'000;
  Win32List list(view);
  list.DeleteAllItems();
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const ULONGLONG until = GetTickCount64() + limit;
  if (suspended) list.SetRedraw(false);
  int row = 0;
  for (; row < rows && GetTickCount64() < until; ++row) {
    list.InsertItem(0, "PC-00001");
    for (int column = 1; column < 6; ++column) list.SetItemText(0, column, "text");
    list.SetItemData(0, row);
  }
  if (suspended) list.SetRedraw(true);
  UpdateWindow(view);
  QueryPerformanceCounter(&end);
  return {row, 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart)};
}

}  // namespace

int main() {
  InitCommonControls();
  const HWND view = CreateWindowA(WC_LISTVIEWA, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE | LVS_REPORT, 0, 0, 800, 600,
                                  nullptr, nullptr, nullptr, nullptr);
  for (int column = 0; column < 6; ++column) {
    LVCOLUMNA insert{};
    insert.mask = LVCF_WIDTH;
    insert.cx = 100;
    SendMessageA(view, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&insert));
  }
  const bool quick = std::getenv("BENCH_QUICK") != nullptr;
  for (const int rows : quick ? std::vector{100} : std::vector{1'000, 10'000}) {
    for (const bool suspended : {true, false}) {
      std::vector<Fill> fills;
      for (int run = 0; run < (suspended && !quick ? 15 : 1); ++run) fills.push_back(fill(view, rows, suspended));
      std::ranges::sort(fills, {}, &Fill::milliseconds);
      const Fill& median = fills[fills.size() / 2];
      std::printf("%d of %d rows, redraw %s: %.1f ms (median of %d)\n", median.rows, rows,
                  suspended ? "suspended" : "on", median.milliseconds, static_cast<int>(fills.size()));
      std::fflush(stdout);
    }
  }
}
