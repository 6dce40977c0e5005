#pragma once

#include <string>

#include "consoledb/desktop.h"

namespace consoledb::console {

/// The desktop of a console on a terminal: message texts go to the error stream, questions are answered "no", and
/// the spreadsheet application is a file.
class ConsoleDesktop : public Desktop {
 public:
  /// @param workbook_path the .xlsx file into which lists are exported; empty: there is no spreadsheet application.
  explicit ConsoleDesktop(std::string workbook_path) : workbook_path_(std::move(workbook_path)) {}

  int show_message_box(const char* text, const char* caption, unsigned style) override;
  int load_string(void* module, unsigned id, char* buffer, int size) override;
  /// The workbook has no template, and is written when it is shown.
  std::unique_ptr<Spreadsheet> start_spreadsheet() override;
  /// Why the last export failed, empty where it did not.
  [[nodiscard]] const std::string& export_failure() const { return export_failure_; }

 private:
  std::string export_failure_;
  std::string workbook_path_;
};

}  // namespace consoledb::console
