#pragma once

/// @file
/// Where the queries of records are composed: newest first, in the account's scope, page by page.

#include <string>

#include "console/page.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// Which records are asked for.
struct RecordRequest {
  std::string
      conditions;  ///< further conditions (" and …"), over T, and over C (clients), D (departments), A (accounts)
  std::string older_than;  ///< a position, or empty: from the newest on
  int limit = 0;           ///< how many, most_rows at most
};

/// Fills a page with the newest records. @throws Failure where the position is none
void show_records(const RecordKind& kind, const RecordRequest& request, Page& page);

/// The tables and conditions behind "from" of the records that the account may see.
std::string records_in_scope(const RecordKind& kind);

}  // namespace consoledb::console
