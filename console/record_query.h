#pragma once

/// @file
/// Where the queries of records are composed. First the numbers of records come from an index alone, then those records
/// are read: a plan never depends on what else is asked.

#include <optional>
#include <string>
#include <vector>

#include "console/page.h"
#include "console/record_filter.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// A record's place in the order of time, newest first. Those of accounts are told apart by their numbers alone.
struct RecordKey {
  std::string time{};  ///< as in "2026-01-31 08:30:00", empty for those of accounts
  int id = 0;
};

/// A part of a filter, in the order of time.
struct RecordSpan {
  std::optional<RecordKey> older_than{};
  std::optional<RecordKey> down_to{};  ///< this one included
};

/// The index by which a filter's records are found.
enum class RecordIndex { by_time, by_owner, by_number };

class RecordQuery {
 public:
  RecordQuery(const RecordKind& kind, const RecordFilter& filter) : kind_(kind), filter_(filter) {}

  /// The records of a span, at most `limit`, newest first. @param passed how many are looked at, at most
  [[nodiscard]] std::vector<Table::Row> read(const RecordSpan& span, RecordIndex index, int limit,
                                             std::optional<int> passed = std::nullopt) const;
  /// The records of these numbers, in their order.
  [[nodiscard]] std::vector<Table::Row> read(const std::vector<int>& ids) const;
  /// How many an index finds in a span, counted up to a limit; with what is looked at record by record, or without.
  [[nodiscard]] int count(const RecordSpan& span, RecordIndex index, int limit) const;
  [[nodiscard]] int count_found(RecordIndex index, int limit) const;
  /// Numbers in the order of a column, over the whole filter. @throws Failure where it has no order
  [[nodiscard]] std::vector<int> sorted(RecordIndex index, const Column& column, bool descending, int skipped,
                                        int count) const;
  /// How many records of anybody's stand in the filter's period, up to a limit.
  [[nodiscard]] int count_anybodys(int limit) const;
  /// The place of the record that is `rows` places behind the newest of a span, whosever it is; nothing where there are
  /// fewer.
  [[nodiscard]] std::optional<RecordKey> key_behind(const RecordSpan& span, int rows) const;
  /// The oldest in the period, and the largest number at all.
  [[nodiscard]] std::optional<RecordKey> oldest() const;
  [[nodiscard]] int largest_id() const;
  [[nodiscard]] RecordKey key_of(const Table::Row& row) const;

 private:
  [[nodiscard]] std::string found_by(const RecordSpan& span, RecordIndex index, bool anybodys = false) const;
  [[nodiscard]] std::string chosen(const std::string& numbers) const;
  [[nodiscard]] std::string order() const { return kind_.of_accounts ? "T.ID desc" : kind_.time() + " desc,T.ID desc"; }
  [[nodiscard]] std::vector<Table::Row> fill(const std::string& from, int limit) const;

  const RecordKind& kind_;
  const RecordFilter& filter_;
};

/// The tables and conditions behind "from" of the records that the account may see.
std::string records_in_scope(const RecordKind& kind);

}  // namespace consoledb::console
