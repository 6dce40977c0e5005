#pragma once

/// @file
/// What works on a report list that the module has filled: sorting, and the export to a spreadsheet.

#include <cstdint>

#include "consoledb/controls.h"
#include "consoledb/cstring.h"
#include "consoledb/export.h"

namespace consoledb {

/// How ListCompareProc compares the texts of two cells.
namespace list_sort {
inline constexpr int as_texts = 0;         ///< by unsigned bytes, without a locale; so does every type not named here
inline constexpr int as_integers = 1;      ///< by the 32-bit integer at their start, 0 where there is none
inline constexpr int as_times_of_day = 4;  ///< by the minutes of "8点30分"; 0 for a text of another form
}  // namespace list_sort

/// Stores the rule by which ListCompareProc compares, until the next call; at first column 0 as ascending texts.
/// @param column the column whose texts are compared, from 0; one that does not exist makes all rows equal.
/// @param type see list_sort.
/// @param descending 0: ascending; any other value: descending.
/// @return always 0.
CONSOLEDB_EXPORT int SetListSortRule(int column, int type, int descending) noexcept;

/// Compares two rows by the rule of SetListSortRule. It is the callback of the platform's list sort (`PFNLVCOMPARE`):
///
///     list.SortItems(ListCompareProc, reinterpret_cast<std::intptr_t>(static_cast<CListCtrl*>(&list)));
///
/// @param data1, data2 the rows' data. Of several rows with the same data the first is taken for each of them, so
/// the rows of a list that is sorted carry distinct data.
/// @param list the list sink, a `CListCtrl*` (never the platform's window handle).
/// @return negative, 0 or positive as the first row comes before, with, or after the second: -1, 0 or 1 for texts,
/// else the difference, as far as an int holds it. 0 where the list is null or throws; that is not logged, since a
/// sort makes many comparisons.
CONSOLEDB_EXPORT int ListCompareProc(std::intptr_t data1, std::intptr_t data2, std::intptr_t list) noexcept;

/// Copies a list into a new workbook of the desktop's spreadsheet application (see Desktop::start_spreadsheet) and
/// shows it: the headings (cut to 255 bytes, in whole characters) in row 1, the rows from row 2 on, every value as a
/// text, columns 20 wide. A list without columns gives an empty sheet that is shown. The workbook is made from the
/// template "hc.xlt" in the program's folder, with a sheet named "sheet1"; both belong to the installation. It is not
/// saved. Each cell is a call of the application's, which may take as long as it likes.
/// @return the template's path. Empty where there is no such application (not logged), and where a call of it fails:
/// that ends the export and may leave a part of it in the application.
CONSOLEDB_EXPORT CString ExportExcelFile(CListCtrl* list) noexcept;

}  // namespace consoledb
