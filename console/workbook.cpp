#include "console/workbook.h"

#include <xlsxwriter.h>

#include <stdexcept>

#include "ui/text.h"

namespace consoledb::console {

class WorkbookFile::Application final : public Spreadsheet {
 public:
  explicit Application(WorkbookFile& file) : failure_(file.failure_), book_(workbook_new(file.path_.c_str())) {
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

std::unique_ptr<Spreadsheet> WorkbookFile::start() { return std::make_unique<Application>(*this); }

}  // namespace consoledb::console
