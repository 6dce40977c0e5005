#pragma once

/// @file
/// How any view of records asks for them: whose they are, in which days, page by page.

#include "console/description.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// The options of a view of such records, which read_records follows.
Parameters record_options(const RecordKind& kind);

}  // namespace consoledb::console
