#pragma once

#include <memory>
#include <string>
#include <vector>

#include "consoledb/desktop.h"

namespace consoledb::console {

/// A workbook file that is written row by row, in flat memory. Until it is closed, its rows stand in temporary files
/// without a name.
class Workbook {
 public:
  /// @param folder where the temporary files are made: on the disk of the workbook itself @throws std::exception
  Workbook(const std::string& path, const std::string& folder, std::vector<std::string> headings);
  ~Workbook();

  /// Adds a row of texts. Where a sheet is full, another begins with the same headings. @throws std::exception
  void add(const std::vector<std::string>& texts);
  /// @throws std::exception where not everything that was added so far could be written
  void check();
  /// Writes the file. @throws std::exception
  void close();

 private:
  class Book;
  void begin_sheet();
  void require_room() const;

  std::unique_ptr<Book> book_;
  std::vector<std::string> headings_;
};

/// A workbook file in place of a spreadsheet application. It has no template, and is written when it is shown.
class WorkbookFile {
 public:
  explicit WorkbookFile(std::string path) : path_(std::move(path)) {}

  /// The application that an export works with; the file outlives it.
  std::unique_ptr<Spreadsheet> start();
  /// Why the export failed, empty where it did not.
  [[nodiscard]] const std::string& failure() const { return failure_; }

 private:
  class Application;

  std::string path_;
  std::string failure_;
};

}  // namespace consoledb::console
