#pragma once

#include <list>
#include <mutex>
#include <string>

#include "consoledb/cstring.h"
#include "consoledb/desktop.h"

namespace consoledb::console {

/// The desktop of a console on a terminal: message texts go to the error stream, questions are answered "no", and
/// the spreadsheet application is a file. Its windows are lines on the standard output. From any thread.
class ConsoleDesktop : public Desktop {
 public:
  /// @param workbook_path the .xlsx file into which lists are exported; empty: there is no spreadsheet application.
  explicit ConsoleDesktop(std::string workbook_path) : workbook_path_(std::move(workbook_path)) {}

  int show_message_box(const char* text, const char* caption, unsigned style) override;
  int load_string(void* module, unsigned id, char* buffer, int size) override;
  /// The workbook has no template, and is written when it is shown.
  std::unique_ptr<Spreadsheet> start_spreadsheet() override;
  void* find_window(const char* caption) override;
  bool is_window(void* window) override;
  void forward_message(void* window, std::uintptr_t code, const void* data, std::uint32_t size) override;
  void set_window_title(void* window, const char* title) override;
  void close_window(void* window) override;

  /// Opens a window: the messages that it is sent, and its titles, are told as lines. @return what names it.
  void* open_window(CString title);

  /// Why the last export failed, empty where it did not.
  [[nodiscard]] const std::string& export_failure() const { return export_failure_; }

 private:
  struct Window {
    CString title;
    bool open = true;
  };

  mutable std::mutex mutex_;
  std::list<Window> windows_;  ///< a window that was closed stays, since its address names it
  std::string export_failure_;
  std::string workbook_path_;
};

/// Writes a line on the standard output, whole, from any thread.
void tell(const std::string& line);

}  // namespace consoledb::console
