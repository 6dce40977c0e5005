#pragma once

/// @file
/// Which records are asked for: what an index serves apart from what each record is looked at for.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "console/description.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// Up to how many records a filter is sorted, searched and counted as a whole.
inline constexpr int most_sorted = 100'000;

struct RecordFilter {
  /// Whose they are, in the account's scope; nothing: anybody's.
  std::optional<std::vector<int>> owners{};
  /// When, as in "2026-01-31 08:30:00", the last second included; empty: at any time. Those of accounts, whose times
  /// are texts in the order of nothing, have numbers instead.
  std::string first_time{};
  std::string last_time{};
  int first_id = 0;
  int last_id = std::numeric_limits<int>::max();
  /// Conditions (" and …") on each record, over T, and over C (clients), D (departments), A (accounts).
  std::string further{};
  /// What is to be said of the filter.
  std::vector<Text> notes{};

  /// Whether there can be no such record.
  [[nodiscard]] bool is_empty() const { return owners && owners->empty(); }
};

/// The filter that a view of records was given, in the account's scope. @throws Failure
/// @param day those of this day alone; empty: of any
RecordFilter filter_of(const RecordKind& kind, const Arguments& given, const std::string& day);

/// Among records of accounts, whose numbers alone are in the order of time: about where a time stands. @return the
/// number of the first record that is not older, with a day to spare where clocks differ: before it with `early`, else
/// behind
int number_at(const std::string& table, const std::string& time, bool early);

}  // namespace consoledb::console
