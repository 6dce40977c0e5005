#pragma once

/// @file
/// Audit records that carry content: screen recordings and printed documents.

#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

// --- recordings and printed documents ----------------------------------------------------------------------------

/// Counts the rows that a query of the console's gives, the paths of screen recordings in its first column, and gives
/// the first. The rows are added to `count`; `firstPath` is set by a row that finds it 0, so the caller sets it to 0
/// before. @return 1, also on failure, which is logged.
CONSOLEDB_EXPORT int get_record_filepath(int* count, CString* firstPath, CString sql) noexcept;

/// Appends the first column of all rows that a query of the console's gives, in their order. A failure is not logged
/// and leaves `paths` as it is.
CONSOLEDB_EXPORT void get_next_rcd_filepath(CString sql, CStringArray* paths) noexcept;

/// Appends the stored content of a print job, each of its rows as one text that ends at its first zero byte; null is
/// empty. The length of each goes to the standard output. A failure is not logged and appends nothing. A content takes
/// about three times its size in memory meanwhile. Reads QD_Get_Print_File.
CONSOLEDB_EXPORT void get_file_buffers(int projectId, CStringArray* contents) noexcept;

}  // namespace consoledb
