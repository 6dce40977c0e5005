#include "console/export.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "consoledb/lists.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

/// What a spreadsheet takes for a formula stays a text behind an apostrophe; a number stays a number.
std::string csv_cell(const std::string& text, ColumnKind kind) {
  const bool is_formula = !text.empty() && std::string("=+-@\t").find(text[0]) != std::string::npos;
  std::string cell = is_formula && kind != ColumnKind::number ? "'" + text : text;
  if (cell.find_first_of("\",\n\r") == std::string::npos) return cell;
  for (std::size_t at = cell.find('"'); at != std::string::npos; at = cell.find('"', at + 2)) cell.insert(at, "\"");
  return '"' + cell + '"';
}

/// In UTF-8 with the mark by which spreadsheets know it.
void write_csv(const Table& table, const fs::path& path, Language language) {
  std::ofstream file(path, std::ios::binary);
  file << "\xEF\xBB\xBF";
  std::string line;
  for (const Column& column : table.columns) {
    line += (line.empty() ? "" : ",") + csv_cell(column.title.in(language), ColumnKind::text);
  }
  file << line << "\r\n";
  for (const Table::Row& row : table.rows) {
    line.clear();
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
      line += (at == 0 ? "" : ",") +
              csv_cell(cell_text(table.columns[at], row.cells[at], language), table.columns[at].kind);
    }
    file << line << "\r\n";
  }
  if (!file.flush()) throw Failure(Text{"无法写入文件", "the file cannot be written"});
}

void write_workbook(const Table& table, const fs::path& path, Language language, ListeningDesktop& desktop) {
  WorkbookFile workbook(path.string());
  ui::MemoryList list = list_of(table, language);
  desktop.export_into(&workbook);
  const bool exported = !ExportExcelFile(&list).IsEmpty();
  desktop.export_into(nullptr);
  if (!exported) {
    desktop.take_failures();  // said here, in better words
    throw Failure(Text{"无法写入文件：{}", "the file cannot be written: {}"}.with(workbook.failure()));
  }
}

/// What went wrong with a file, as a failure.
[[noreturn]] void rethrow_in_words() {
  try {
    throw;
  } catch (const fs::filesystem_error& error) {
    throw Failure(Text{"无法写入文件：{}", "the file cannot be written: {}"}.with(error.code().message()));
  }
}

}  // namespace

void export_table(const Table& table, const std::string& path, bool overwrite, Language language,
                  ListeningDesktop& desktop) {
  const fs::path target(path);
  const std::string ending = target.extension().string();
  if (ending != ".csv" && ending != ".xlsx") {
    wrong(Text{"{}：文件应以 .csv 或 .xlsx 结尾", "{}: the file ends in .csv or .xlsx"}.with(path));
  }
  // Beside it first, so that a file that was there stays whole where the new one fails; under a name of its own, so
  // that no other file is touched, not even another console's that writes the same.
  fs::path unfinished = target;
  unfinished += "." + std::to_string(std::random_device()()) + ".unfinished";
  try {
    if (!overwrite && fs::exists(target)) {
      throw Failure(Text{"{} 已存在；overwrite 才覆盖它", "{} is there already; overwrite replaces it"}.with(path));
    }
    if (ending == ".csv") {
      write_csv(table, unfinished, language);
    } else {
      write_workbook(table, unfinished, language, desktop);
    }
    fs::rename(unfinished, target);
  } catch (...) {
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    rethrow_in_words();
  }
}

}  // namespace consoledb::console
