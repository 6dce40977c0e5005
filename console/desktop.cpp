#include "console/desktop.h"

#include <utility>

#include "console/border.h"
#include "consoledb/session.h"

namespace consoledb::console {

ListeningDesktop& ListeningDesktop::at_hand() { return static_cast<ListeningDesktop&>(*get_global_initdb()->desktop); }

int ListeningDesktop::show_message_box(const char* text, const char* caption, unsigned style) {
  const std::lock_guard lock(mutex_);
  messages_.push_back(shown(CString(caption)) + ": " + shown(CString(text)));
  return style == message_box::yes_no_exclamation ? message_box::no : message_box::ok;
}

int ListeningDesktop::load_string(void* /*module*/, unsigned /*id*/, char* buffer, int /*size*/) {
  buffer[0] = '\0';
  return 0;
}

std::unique_ptr<Spreadsheet> ListeningDesktop::start_spreadsheet() {
  return workbook_ != nullptr ? workbook_->start() : nullptr;
}

int ListeningDesktop::ask_for_file(FileChoice /*choice*/, const char* /*filter*/, CString* path) {
  if (file_.IsEmpty()) return file_dialog::cancelled;
  *path = file_;
  return file_dialog::ok;
}

void ListeningDesktop::hear_log_line(const char* line) {
  std::string text = shown(CString(line));
  while (text.ends_with(' ')) text.pop_back();
  const std::lock_guard lock(mutex_);
  failures_.push_back(std::move(text));
}

std::vector<std::string> ListeningDesktop::take_failures() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

bool ListeningDesktop::has_failures() {
  const std::lock_guard lock(mutex_);
  return !failures_.empty();
}

std::vector<std::string> ListeningDesktop::take_messages() {
  const std::lock_guard lock(mutex_);
  return std::exchange(messages_, {});
}

}  // namespace consoledb::console
