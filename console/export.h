#pragma once

/// @file
/// Tables as files. A cell is a text, whatever it begins with.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "console/desktop.h"
#include "console/page.h"

namespace consoledb::console {

/// A file, perhaps with one of several endings, that is made beside its place, with the same ending: a file that was
/// there stays whole where the new one fails. What was not finished is removed.
class UnfinishedFile {
 public:
  /// @param endings without any, every file is taken
  /// @throws Failure where the ending is another one, and where there is such a file and it may not be replaced
  UnfinishedFile(const std::string& path, std::span<const char* const> endings, bool overwrite);
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;
  ~UnfinishedFile();

  [[nodiscard]] bool is_workbook() const { return target_.extension() == ".xlsx"; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  /// @throws Failure
  void put_in_place();

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
};

/// @throws Failure
[[noreturn]] void cannot_write(const std::string& why);

/// A table that is written into a file a piece at a time.
class TableFile {
 public:
  /// @throws Failure as UnfinishedFile does, and where it cannot be written
  TableFile(const std::string& path, bool overwrite, const Columns& columns, Language language);
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;
  ~TableFile();

  /// @throws Failure where they cannot be written
  void add(const Table& rows);
  /// Puts it in its place. @throws Failure as add does
  void finish();
  [[nodiscard]] long long rows() const { return rows_; }

 private:
  class Writer;
  class Csv;
  class Sheets;

  UnfinishedFile file_;
  std::unique_ptr<Writer> writer_;
  Language language_;
  long long rows_ = 0;
};

/// Writes a table that is there whole, a workbook by the module's own export. @throws Failure as TableFile does
void export_table(const Table& table, const std::string& path, bool overwrite, Language language,
                  ListeningDesktop& desktop);

}  // namespace consoledb::console
