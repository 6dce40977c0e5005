#pragma once

/// @file
/// How any view of records asks for them: whose they are, in which days, page by page.

#include "console/description.h"
#include "console/record_kinds.h"

namespace consoledb::console {

/// The options of a view of such records.
Parameters record_options(const RecordKind& kind);
/// Shows the records that were asked for by them.
void show_asked(const RecordKind& kind, const ViewRequest& request, Page& page);

}  // namespace consoledb::console
