#include "console/request_list.h"

#include <bit>

#include "console/border.h"
#include "console/database.h"
#include "console/scope.h"
#include "ui/memory/fields.h"

namespace consoledb::console {
namespace {

constexpr std::size_t columns = 6;

Day day_of_request(const RequestKind& kind, int number) {
  const auto rows =
      find_rows("BegID", {"date(DateTime)"}, kind.table + " where BegID=" + std::to_string(number) + " limit 1");
  if (rows.empty()) throw absent(kind.title, number);
  return day_of(shown(rows[0].texts[0]));
}

}  // namespace

RequestList::RequestList(const Day& from, const Day& to) : list_(std::vector<CString>(columns)) { search(from, to); }

RequestList::RequestList(const RequestKind& kind, int number) : RequestList(day_of_request(kind, number)) {
  for (int row = 0; row < list_.GetItemCount() && row_ < 0; ++row) {
    if (at(row).kind == kind.code && at(row).begId == number) row_ = row;
  }
  if (row_ < 0) throw absent(kind.title, number);
}

/// The module frees its records with the next search alone: one that finds nothing.
RequestList::~RequestList() { search({.year = 2000, .month = 1, .day = 2}, {.year = 2000, .month = 1, .day = 1}); }

const ApprovalRequest& RequestList::at(int row) const {
  return *std::bit_cast<const ApprovalRequest*>(list_.GetItemData(row));
}

void RequestList::search(const Day& from, const Day& to) {
  ui::MemoryDateTime first;
  ui::MemoryDateTime last;
  first.SetTime(CDate{.year = from.year, .month = from.month, .day = from.day});
  last.SetTime(CDate{.year = to.year, .month = to.month, .day = to.day});
  CSecLayoutLogFormview_OnButFind(&list_, &first, &last);
}

}  // namespace consoledb::console
