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
  int ask_for_file(FileChoice choice, const char* filter, CString* path) override;
  void hear_log_line(const char* line) override;

  /// The desktop of the module's session.
  static ListeningDesktop& at_hand();

  /// The log's lines since the last call, for people.
  std::vector<std::string> take_failures();
  /// Whether there are any.
  [[nodiscard]] bool has_failures();
  /// The texts of message boxes since the last call, for people.
  std::vector<std::string> take_messages();

  /// The workbook that a list is exported into; the desktop has a spreadsheet application while there is one.
  void export_into(WorkbookFile* workbook) { workbook_ = workbook; }
  /// The file that is chosen when the module asks for one; its dialogs are cancelled where this is empty.
  void choose_file(CString path) { file_ = std::move(path); }

 private:
  std::mutex mutex_;
  std::vector<std::string> failures_;
  std::vector<std::string> messages_;
  WorkbookFile* workbook_ = nullptr;
  CString file_;
};

}  // namespace consoledb::console
