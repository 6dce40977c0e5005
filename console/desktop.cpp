#include "console/desktop.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "ui/text.h"

namespace consoledb::console {
namespace {

class WorkbookFile final : public Spreadsheet {
 public:
  /// @param failure gets the reason where a call fails.
  WorkbookFile(const std::string& path, std::string& failure) : failure_(failure), book_(workbook_new(path.c_str())) {
    failure_.clear();
    if (book_ == nullptr) throw std::bad_alloc();
  }

  void open(const char* /*workbook_template*/, const char* sheet) override {
    sheet_ = workbook_add_worksheet(book_.get(), sheet);
    if (sheet_ == nullptr) throw std::runtime_error("the sheet cannot be made");
  }
  void set_cell(int row, int column, const char* text) override {
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                 ui::to_utf8(text).c_str(), nullptr),
          "row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  void set_column_widths(int count, int width) override {
    if (count > 0) check(worksheet_set_column(sheet_, 0, static_cast<lxw_col_t>(count - 1), width, nullptr), "widths");
  }
  void show() override { check(workbook_close(book_.release()), "writing the file"); }

 private:
  void check(lxw_error error, const std::string& what) {
    if (error == LXW_NO_ERROR) return;
    failure_ = what + ": " + lxw_strerror(error);
    throw std::runtime_error(failure_);
  }

  struct Free {
    void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
  };
  std::string& failure_;
  std::unique_ptr<lxw_workbook, Free> book_;  ///< until it is written
  lxw_worksheet* sheet_ = nullptr;
};

}  // namespace

int ConsoleDesktop::show_message_box(const char* text, const char* caption, unsigned style) {
  std::cerr << ui::to_utf8(caption) << ": " << ui::to_utf8(text) << '\n';
  return style == message_box::yes_no_exclamation ? message_box::no : message_box::ok;
}

int ConsoleDesktop::load_string(void* /*module*/, unsigned /*id*/, char* buffer, int /*size*/) {
  buffer[0] = '\0';
  return 0;
}

void* ConsoleDesktop::open_window(CString title) {
  const std::lock_guard lock(mutex_);
  return &windows_.emplace_back(Window{.title = std::move(title)});
}

void* ConsoleDesktop::find_window(const char* caption) {
  const std::lock_guard lock(mutex_);
  const auto found =
      std::ranges::find_if(windows_, [&](const Window& window) { return window.open && window.title == caption; });
  return found != windows_.end() ? &*found : nullptr;
}

bool ConsoleDesktop::is_window(void* window) {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(windows_, [&](const Window& known) { return &known == window && known.open; });
}

void ConsoleDesktop::forward_message(void* /*window*/, std::uintptr_t code, const void* /*data*/, std::uint32_t size) {
  tell("message " + std::to_string(code) + ", " + std::to_string(size) + " bytes");
}

void ConsoleDesktop::set_window_title(void* window, const char* title) {
  const std::lock_guard lock(mutex_);
  static_cast<Window*>(window)->title = title;
  std::string line = ui::to_utf8(title);
  std::erase(line, '\n');
  tell(line);
}

void ConsoleDesktop::close_window(void* window) {
  const std::lock_guard lock(mutex_);
  static_cast<Window*>(window)->open = false;
}

std::unique_ptr<Spreadsheet> ConsoleDesktop::start_spreadsheet() {
  if (workbook_path_.empty()) return nullptr;
  return std::make_unique<WorkbookFile>(workbook_path_, export_failure_);
}

void tell(const std::string& line) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

}  // namespace consoledb::console
