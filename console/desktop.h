#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "console/workbook.h"
#include "consoledb/desktop.h"

namespace consoledb::console {

/// A desktop that keeps what the module says: the lines of the error log that this process writes, and the texts of
/// message boxes. Questions are answered "no". It has no windows. From any thread.
class ListeningDesktop : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override;
  int load_string(void* module, unsigned id, char* buffer, int size) override;
  std::unique_ptr<Spreadsheet> start_spreadsheet() override;
  void hear_log_line(const char* line) override;

  /// The log's lines since the last call, for people.
  std::vector<std::string> take_failures();
  /// The texts of message boxes since the last call, for people.
  std::vector<std::string> take_messages();

  /// The workbook that a list is exported into; the desktop has a spreadsheet application while there is one.
  void export_into(WorkbookFile* workbook) { workbook_ = workbook; }

 private:
  std::mutex mutex_;
  std::vector<std::string> failures_;
  std::vector<std::string> messages_;
  WorkbookFile* workbook_ = nullptr;
};

}  // namespace consoledb::console
