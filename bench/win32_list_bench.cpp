/// @file
/// Filling the platform's list view at index 0, with redraw suspended and not, sorting it, and filling it by the module
/// from the database that the settings file names, against the bare client: prints milliseconds.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "consoledb/audit.h"
#include "consoledb/lists.h"
#include "consoledb/session.h"
#include "ui/win32/list.h"

namespace {

using consoledb::ui::Win32List;

/// Runs an action and returns its milliseconds.
double milliseconds(auto&& action) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  action();
  QueryPerformanceCounter(&end);
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Fill {
  int rows;  ///< as many as went in before the time was up
  double milliseconds;
};

Fill fill(HWND view, int rows, bool suspended) {
  constexpr ULONGLONG limit = 60'000;
  Win32List list(view);
  list.DeleteAllItems();
  int row = 0;
  const double time = milliseconds([&] {
    const ULONGLONG until = GetTickCount64() + limit;
    if (suspended) list.SetRedraw(false);
    for (; row < rows && GetTickCount64() < until; ++row) {
      list.InsertItem(0, "PC-00001");
      for (int column = 1; column < 6; ++column) list.SetItemText(0, column, "text");
      list.SetItemData(0, row);
    }
    if (suspended) list.SetRedraw(true);
    UpdateWindow(view);
  });
  return {row, time};
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Sorts shuffled numbers; the median of 15 runs.
void print_sort(HWND view, int rows, bool quick) {
  Win32List list(view);
  std::vector<double> times;
  for (int run = 0; run < (quick ? 1 : 15); ++run) {
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (int row = 0; row < rows; ++row) {
      list.InsertItem(row, std::to_string(row * 7919 % rows).c_str());
      list.SetItemData(row, row + 1);
    }
    list.SetRedraw(true);
    UpdateWindow(view);
    consoledb::SetListSortRule(0, consoledb::list_sort::as_integers, 0);
    times.push_back(milliseconds([&] {
      list.SortItems(consoledb::ListCompareProc,
                     reinterpret_cast<std::intptr_t>(static_cast<consoledb::CListCtrl*>(&list)));
      UpdateWindow(view);
    }));
  }
  std::printf("sorting %d rows: %.1f ms (median of %d)\n", rows, median(times), static_cast<int>(times.size()));
  std::fflush(stdout);
}

/// Reads a result as the bare client does. @return whether there was one.
bool read_bare(MYSQL& handle, const std::string& sql) {
  if (mysql_real_query(&handle, sql.data(), static_cast<unsigned long>(sql.size())) != 0) return false;
  MYSQL_RES* result = mysql_use_result(&handle);
  while (mysql_fetch_row(result) != nullptr) {
  }
  mysql_free_result(result);
  return true;
}

/// The module's filler and the bare client in turn; the medians of 15 pairs.
void print_filler(HWND view, int rows, bool quick) {
  using namespace consoledb;
  MYSQL handle;
  mysql_init(&handle);
  const unsigned tcp = MYSQL_PROTOCOL_TCP;
  mysql_options(&handle, MYSQL_OPT_PROTOCOL, &tcp);
  init_database_server(nullptr, "bench");
  const bool connected = connect_batabase_server(get_database_ip(), get_database_account(), get_database_password(),
                                                 get_database_svr_port()) == 1 &&
                         mysql_real_connect(&handle, get_database_ip().GetString(), get_database_account().GetString(),
                                            get_database_password().GetString(), "QDsoftdb",
                                            static_cast<unsigned>(get_database_svr_port()), nullptr, 0) != nullptr;
  if (!connected) {
    std::printf("no database\n");
    return;
  }
  const std::string sql =
      "select seq,concat('PC-',seq),'http://news.example.cn/','2026-11-24 08:00:00' from seq_1_to_" +
      std::to_string(rows);
  Win32List list(view);
  std::vector<double> bare, ours;
  for (int pair = 0; pair < (quick ? 1 : 15); ++pair) {
    list.DeleteAllItems();
    UpdateWindow(view);
    bare.push_back(milliseconds([&] { read_bare(handle, sql); }));
    ours.push_back(milliseconds([&] {
      set_list_webaudit_max(&list, rows, sql.c_str());
      UpdateWindow(view);
    }));
  }
  mysql_close(&handle);
  std::printf("filling %d rows from the database: %.1f ms, the bare client %.1f ms (medians of %d pairs)\n",
              list.GetItemCount(), median(ours), median(bare), static_cast<int>(ours.size()));
  std::fflush(stdout);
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
  const std::vector<int> sizes = quick ? std::vector{100} : std::vector{1'000, 10'000};
  for (const int rows : sizes) print_filler(view, rows, quick);
  for (const int rows : sizes) print_sort(view, rows, quick);
  for (const int rows : sizes) {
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
