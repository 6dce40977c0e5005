#include "ui/list_order.h"

#include <algorithm>
#include <numeric>

namespace consoledb::ui {

std::vector<std::size_t> ListOrder::find(const std::vector<std::intptr_t>& data, ListCompare compare,
                                         std::intptr_t parameter) {
  struct Reset {
    ListOrder& order;
    ~Reset() { order.first_rows_.reset(); }
  };
  const Reset reset{*this};
  auto& first_rows = first_rows_.emplace(data.size());
  for (std::size_t row = 0; row < data.size(); ++row) first_rows.try_emplace(data[row], static_cast<int>(row));

  std::vector<std::size_t> order(data.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(
      order, [&](std::size_t first, std::size_t second) { return compare(data[first], data[second], parameter) < 0; });
  return order;
}

int ListOrder::first_row(std::intptr_t data) const {
  const auto found = first_rows_->find(data);
  return found != first_rows_->end() ? found->second : -1;
}

}  // namespace consoledb::ui
