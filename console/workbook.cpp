#include "console/workbook.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "ui/quiet.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

constexpr lxw_row_t rows_of_a_sheet = LXW_ROW_MAX;
constexpr double column_width = 20;

struct Free {
  void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
};
using OpenBook = std::unique_ptr<lxw_workbook, Free>;  ///< until it is written

void check(lxw_error error, const std::string& what) {
  if (error != LXW_NO_ERROR) throw std::runtime_error(what + ": " + lxw_strerror(error));
}

lxw_worksheet* add_sheet(lxw_workbook* book, const char* name) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, name);
  if (sheet == nullptr) throw std::runtime_error("the sheet cannot be made");
  return sheet;
}

/// @param row,column from 0
void write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text) {
  const lxw_error error = worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
  if (error != LXW_NO_ERROR) {
    check(error, "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1));
  }
}

/// The library tells a failure on the error stream too.
void write_out(OpenBook& book) {
  lxw_error error = LXW_NO_ERROR;
  ui::run_quietly([&] { error = workbook_close(book.release()); });
  check(error, "writing the file");
}

}  // namespace

class Workbook::Book {
 public:
  Book(const std::string& path, std::string temporary) : folder(std::move(temporary)) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    open.reset(workbook_new_opt(path.c_str(), &options));
    if (open == nullptr) throw std::bad_alloc();
  }

  std::string folder;  ///< of the rows, until they are in the workbook
  OpenBook open;
  std::vector<lxw_worksheet*> sheets{};
  lxw_row_t row = 0;  ///< the next of the last sheet
};

Workbook::Workbook(const std::string& path, const std::string& folder, std::vector<std::string> headings)
    : book_(std::make_unique<Book>(path, folder)), headings_(std::move(headings)) {
  begin_sheet();
}

Workbook::~Workbook() = default;

void Workbook::begin_sheet() {
  const std::string name = "sheet" + std::to_string(book_->sheets.size() + 1);
  lxw_worksheet* sheet = book_->sheets.emplace_back(add_sheet(book_->open.get(), name.c_str()));
  if (!headings_.empty()) {
    const auto last = static_cast<lxw_col_t>(headings_.size() - 1);
    consoledb::console::check(worksheet_set_column(sheet, 0, last, column_width, nullptr), "widths");
  }
  book_->row = 0;
  add(headings_);
}

void Workbook::add(const std::vector<std::string>& texts) {
  if (book_->row == rows_of_a_sheet) {
    check();
    begin_sheet();
  }
  lxw_col_t column = 0;
  for (const std::string& text : texts) write(book_->sheets.back(), book_->row, column++, text);
  ++book_->row;
}

void Workbook::check() {
  // The library writes rows without looking whether it could.
  std::FILE* rows = book_->sheets.back()->optimize_tmpfile;
  if (rows != nullptr && (std::fflush(rows) != 0 || std::ferror(rows) != 0)) {
    throw std::runtime_error(std::strerror(errno));
  }
}

/// To close the workbook the library copies all rows, and compresses them, without looking whether it could.
void Workbook::require_room() const {
  std::uintmax_t rows = 0;
  for (const lxw_worksheet* sheet : book_->sheets) {
    if (sheet->optimize_tmpfile != nullptr) rows += static_cast<std::uintmax_t>(std::ftell(sheet->optimize_tmpfile));
  }
  std::error_code unknown;
  const std::filesystem::space_info room = std::filesystem::space(book_->folder, unknown);
  if (!unknown && room.available / 2 < rows) throw std::runtime_error(std::strerror(ENOSPC));
}

void Workbook::close() {
  check();
  require_room();
  write_out(book_->open);
}

class WorkbookFile::Application final : public Spreadsheet {
 public:
  explicit Application(WorkbookFile& file) : failure_(file.failure_), book_(workbook_new(file.path_.c_str())) {
    failure_.clear();
    if (book_ == nullptr) throw std::bad_alloc();
  }

  void open(const char* /*workbook_template*/, const char* sheet) override { sheet_ = add_sheet(book_.get(), sheet); }
  void set_cell(int row, int column, const char* text) override {
    told(
        [&] { write(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), ui::to_utf8(text)); });
  }
  void set_column_widths(int count, int width) override {
    if (count == 0) return;
    told([&] { check(worksheet_set_column(sheet_, 0, static_cast<lxw_col_t>(count - 1), width, nullptr), "widths"); });
  }
  void show() override {
    told([&] { write_out(book_); });
  }

 private:
  template <class Write>
  void told(Write&& write) {
    try {
      write();
    } catch (const std::exception& error) {
      failure_ = error.what();
      throw;
    }
  }

  std::string& failure_;
  OpenBook book_;
  lxw_worksheet* sheet_ = nullptr;
};

std::unique_ptr<Spreadsheet> WorkbookFile::start() { return std::make_unique<Application>(*this); }

}  // namespace consoledb::console
