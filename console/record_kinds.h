#pragma once

/// @file
/// The kinds of record that clients report and accounts leave.

#include <span>
#include <string>
#include <vector>

#include "console/access.h"
#include "console/page.h"
#include "consoledb/controls.h"

namespace consoledb::console {

/// How one kind is asked for and shown. The console composes the query, the module fills the list.
struct RecordKind {
  std::string name;
  Text title;
  Right module;
  std::string table;
  /// The values behind the record's ID and whose it is, as the module's list takes them; the record is T.
  std::vector<std::string> values;
  Columns columns;  ///< of the module's list, from its second on
  void (*fill)(CListCtrl* list, const char* sql);
  void (*erase)(int id) noexcept = nullptr;  ///< deletes a record; null: the module has no such function
  bool of_accounts = false;                  ///< otherwise of clients
  Text changes{};                            ///< what looking at them changes, where it does
  /// The table that the module restricts by a condition behind the query, where it adds one.
  std::string restricted_table{};
  std::string client_column = "HDID";  ///< of the table
  std::string time_column = "nTime";

  /// What a table of them shows: the record, when, whose it is, and the columns above.
  [[nodiscard]] Columns all_columns() const;
  /// The columns that say whose a record is and when it was made.
  [[nodiscard]] std::string owner() const { return "T." + (of_accounts ? "AccountID" : client_column); }
  [[nodiscard]] std::string time() const { return "T." + time_column; }
};

/// The expression for a client's name; of one that is gone, its number.
std::string client_name(const RecordKind& kind);

std::span<const RecordKind> record_kinds();
const RecordKind& record_kind(const std::string& name);

/// Looks up a record in the account's scope. @return what it is, for people @throws Failure where there is none
std::string find_record(const RecordKind& kind, int id);

}  // namespace consoledb::console
