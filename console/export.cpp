#include "console/export.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "console/border.h"
#include "consoledb/lists.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

constexpr const char* table_endings[] = {".csv", ".xlsx"};

/// What a spreadsheet takes for a formula stays a text behind an apostrophe; a number stays a number.
std::string csv_cell(const std::string& text, ColumnKind kind) {
  const bool is_formula = !text.empty() && std::string("=+-@\t").find(text[0]) != std::string::npos;
  std::string cell = is_formula && kind != ColumnKind::number ? "'" + text : text;
  if (cell.find_first_of("\",\n\r") == std::string::npos) return cell;
  for (std::size_t at = cell.find('"'); at != std::string::npos; at = cell.find('"', at + 2)) cell.insert(at, "\"");
  return '"' + cell + '"';
}

std::vector<std::string> headings_of(const Columns& columns, Language language) {
  std::vector<std::string> headings;
  for (const Column& column : columns) headings.push_back(column.title.in(language));
  return headings;
}

}  // namespace

void cannot_write(const std::string& why) {
  throw Failure(why.empty() ? Text{"无法写入文件", "the file cannot be written"}
                            : Text{"无法写入文件：{}", "the file cannot be written: {}"}.with(why));
}

UnfinishedFile::UnfinishedFile(const std::string& path, std::span<const char* const> endings, bool overwrite)
    : target_(path), path_(target_) {
  const std::string ending = target_.extension().string();
  if (!endings.empty() && std::ranges::find(endings, ending) == endings.end()) {
    Text known;
    for (const char* one : endings) {
      known.zh += (known.empty() ? "" : " 或 ") + std::string(one);
      known.en += (known.empty() ? "" : " or ") + std::string(one);
    }
    wrong(Text{"{}：文件应以 {} 结尾", "{}: the file ends in {}"}.with(printable(path)).with(known));
  }
  std::error_code error;
  if (!overwrite && fs::exists(target_, error)) {
    throw Failure(Text{"{} 已存在；overwrite 才覆盖它", "{} is there already; overwrite replaces it"}.with(path));
  }
  if (error) cannot_write(error.message());
  if (fs::is_directory(target_, error)) cannot_write(std::make_error_code(std::errc::is_a_directory).message());
  // A name of its own, so that no other file is touched, not even another console's that writes the same.
  path_ += "." + std::to_string(std::random_device()()) + ".unfinished" + ending;
}

UnfinishedFile::~UnfinishedFile() {
  std::error_code ignored;
  fs::remove(path_, ignored);
}

void UnfinishedFile::put_in_place() {
  std::error_code error;
  fs::rename(path_, target_, error);
  if (error) cannot_write(error.message());
}

class TableFile::Writer {
 public:
  virtual ~Writer() = default;
  virtual void add(const std::vector<std::string>& cells, const Columns& columns) = 0;
  /// Sees to it that what was added so far was written.
  virtual void check() = 0;
  virtual void close() = 0;
};

/// In UTF-8 with the mark by which spreadsheets know it.
class TableFile::Csv final : public Writer {
 public:
  Csv(const fs::path& path, const std::vector<std::string>& headings) : file_(path, std::ios::binary) {
    file_ << "\xEF\xBB\xBF";
    add(headings, {});
    check();
  }
  void add(const std::vector<std::string>& cells, const Columns& columns) override {
    std::string line;
    for (std::size_t at = 0; at < cells.size(); ++at) {
      const ColumnKind kind = at < columns.size() ? columns[at].kind : ColumnKind::text;
      line += (at == 0 ? "" : ",") + csv_cell(cells[at], kind);
    }
    file_ << line << "\r\n";
  }
  void check() override {
    if (!file_.flush()) cannot_write({});
  }
  void close() override {
    file_.close();
    if (!file_) cannot_write({});
  }

 private:
  std::ofstream file_;
};

class TableFile::Sheets final : public Writer {
 public:
  Sheets(const fs::path& path, std::vector<std::string> headings)
      : book_(path.string(), path.has_parent_path() ? path.parent_path().string() : ".", std::move(headings)) {}
  void add(const std::vector<std::string>& cells, const Columns& /*columns*/) override {
    in_words([&] { book_.add(cells); });
  }
  void check() override {
    in_words([&] { book_.check(); });
  }
  void close() override {
    in_words([&] { book_.close(); });
  }

 private:
  template <class Write>
  static void in_words(Write&& write) {
    try {
      write();
    } catch (const std::exception& error) {
      cannot_write(error.what());
    }
  }
  Workbook book_;
};

TableFile::TableFile(const std::string& path, bool overwrite, const Columns& columns, Language language)
    : file_(path, table_endings, overwrite), language_(language) {
  if (file_.is_workbook()) {
    writer_ = std::make_unique<Sheets>(file_.path(), headings_of(columns, language));
  } else {
    writer_ = std::make_unique<Csv>(file_.path(), headings_of(columns, language));
  }
}

TableFile::~TableFile() = default;

void TableFile::add(const Table& rows) {
  for (const Table::Row& row : rows.rows) {
    std::vector<std::string> cells;
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
      cells.push_back(plain_text(rows.columns[at], row.cells[at], language_));
    }
    writer_->add(cells, rows.columns);
    ++rows_;
  }
  writer_->check();
}

void TableFile::finish() {
  writer_->close();
  file_.put_in_place();
}

void export_table(const Table& table, const std::string& path, bool overwrite, Language language,
                  ListeningDesktop& desktop) {
  if (std::filesystem::path(path).extension() != ".xlsx") {
    TableFile file(path, overwrite, table.columns, language);
    file.add(table);
    return file.finish();
  }
  UnfinishedFile file(path, table_endings, overwrite);
  WorkbookFile workbook(file.path().string());
  ui::MemoryList list = list_of(table, language);
  desktop.export_into(&workbook);
  const bool exported = !ExportExcelFile(&list).IsEmpty();
  desktop.export_into(nullptr);
  if (!exported) {
    desktop.take_failures();  // said here, in better words
    cannot_write(workbook.failure());
  }
  file.put_in_place();
}

}  // namespace consoledb::console
