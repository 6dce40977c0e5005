/// @file
/// Sorting a list without a window, and its export into a workbook's file.

#include <filesystem>
#include <string>

#include "bench/pairs.h"
#include "console/desktop.h"
#include "consoledb/lists.h"
#include "consoledb/session.h"
#include "ui/memory/list.h"

namespace consoledb::bench {
namespace {

ui::MemoryList shuffled_list(int rows) {
  ui::MemoryList list({"1", "2", "3", "4", "5", "6"});
  for (int row = 0; row < rows; ++row) {
    const auto number = std::to_string(row * std::int64_t{7919} % rows);  // a prime: every number once
    list.InsertItem(0, ("PC-" + number).c_str());
    list.SetItemText(0, 1, number.c_str());
    for (int column = 2; column < 6; ++column) list.SetItemText(0, column, "some text");
    list.SetItemData(0, row + 1);
  }
  return list;
}

void SortingAList(benchmark::State& state) {
  ui::MemoryList list = shuffled_list(static_cast<int>(state.range(0)));
  const int type = static_cast<int>(state.range(1));
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    ui::MemoryList sorted = list;
    SetListSortRule(type == list_sort::as_integers ? 1 : 0, type, 0);
    times.push_back(seconds(
        [&] { sorted.SortItems(ListCompareProc, reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&sorted))); }));
    state.SetIterationTime(times.back());
  }
  state.counters["ms"] = 1000 * median(times);
}
BENCHMARK(SortingAList)
    ->ArgsProduct({{1'000, 10'000, 50'000}, {list_sort::as_texts, list_sort::as_integers}})
    ->Iterations(pairs())
    ->UseManualTime();

void ExportingAList(benchmark::State& state) {
  ui::MemoryList list = shuffled_list(10'000);
  const std::string file = (std::filesystem::temp_directory_path() / "consoledb_bench.xlsx").string();
  console::WorkbookFile workbook(file);
  console::ListeningDesktop desktop;
  desktop.export_into(&workbook);
  get_global_initdb()->desktop = &desktop;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    times.push_back(seconds([&] { benchmark::DoNotOptimize(ExportExcelFile(&list)); }));
    state.SetIterationTime(times.back());
  }
  state.counters["ms"] = 1000 * median(times);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  get_global_initdb()->desktop = nullptr;
  std::filesystem::remove(file);
}
BENCHMARK(ExportingAList)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
