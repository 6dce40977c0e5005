#pragma once

#include <memory>
#include <string>

#include "consoledb/desktop.h"

namespace consoledb::console {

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
