#include <memory>

#include "consoledb/lists.h"
#include "platform/paths.h"
#include "query/gbk.h"
#include "query/guard.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

constexpr int column_width = 20;

/// As much of a heading as the platform gives into 256 bytes with the closing zero, in whole characters.
CString cut_heading(const CString& heading) {
  constexpr std::size_t most = 255;
  const std::string_view text = heading.view();
  std::size_t length = 0;
  while (length < text.size()) {
    const bool pair = length + 1 < text.size() && is_gbk_pair(text[length], text[length + 1]);
    const std::size_t next = length + (pair ? 2 : 1);
    if (next > most) break;
    length = next;
  }
  return CString(std::string(text.substr(0, length)));
}

void copy_list(const CListCtrl& list, Spreadsheet& sheet) {
  int columns = 0;
  for (CString heading; list.GetColumnText(columns, &heading); ++columns)
    sheet.set_cell(1, columns + 1, cut_heading(heading).GetString());
  sheet.set_column_widths(columns, column_width);
  const int rows = list.GetItemCount();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      sheet.set_cell(row + 2, column + 1, list.GetItemText(row, column).GetString());
  }
}

}  // namespace

CString ExportExcelFile(CListCtrl* list) noexcept {
  return guarded("Console!ExportExcelFile   error:%d\n", CString(), [&] {
    const CListCtrl& source = required(list);
    std::unique_ptr<Spreadsheet> sheet = desktop().start_spreadsheet();
    if (sheet == nullptr) sheet = platform::default_desktop().start_spreadsheet();
    if (sheet == nullptr) return CString();
    CString workbook_template(platform::path_beside_program("hc.xlt"));
    sheet->open(workbook_template.GetString(), "sheet1");
    copy_list(source, *sheet);
    sheet->show();
    return workbook_template;
  });
}

}  // namespace consoledb
