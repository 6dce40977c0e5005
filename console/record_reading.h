#pragma once

#include <memory>
#include <string>

#include "console/description.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// Reads a kind of records as the request asks: a page of them, or all, newest first or sorted.
/// @param day those of this day alone, as in 2026-01-31; empty: of any
std::unique_ptr<Reading> read_records(const RecordKind& kind, const ViewRequest& request, const std::string& day = "");

}  // namespace consoledb::console
