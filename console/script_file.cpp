#include "console/script_file.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <random>

#include "console/border.h"
#include "console/text.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

/// Three columns of 255 characters, two bytes each, are well below; a file that is no script ends here.
constexpr std::size_t longest_line = 8192;
constexpr std::size_t rows_at_a_time = 1000;

/// Takes an integer, as the module writes it, from the beginning of a line.
std::optional<std::string> take_integer(std::string_view& rest) {
  int number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  std::string digits(rest.data(), end);
  if (error != std::errc() || digits != std::to_string(number)) return std::nullopt;
  rest.remove_prefix(digits.size());
  return digits;
}

/// Takes a text up to the quote that ends it, whether or not the server takes backslashes as escapes.
std::optional<std::string> take_text(std::string_view& rest) {
  std::string text(rest.substr(0, rest.find('\'')));  // no GBK character has it as its second byte
  const std::string utf8 = ui::to_utf8(CString(text));
  if (text.size() == rest.size() || flaw_of(utf8) != Flaw::none || utf8.ends_with('\\')) return std::nullopt;
  rest.remove_prefix(text.size());
  return text;
}

/// The values of a line that is such a statement to the last byte; nothing where it is none.
std::optional<std::vector<std::string>> values_of(std::string_view line, const char* statement) {
  std::vector<std::string> values;
  for (const char* at = statement; *at != '\0'; ++at) {
    if (*at == '%') {
      ++at;
      auto value = *at == 's' ? take_text(line) : take_integer(line);
      if (!value) return std::nullopt;
      values.push_back(std::move(*value));
    } else {
      if (!line.starts_with(*at)) return std::nullopt;
      line.remove_prefix(1);
    }
  }
  if (!line.empty()) return std::nullopt;
  return values;
}

/// Lines, two by two.
class Pairing {
 public:
  explicit Pairing(std::span<const StatementPair> pairs) : pairs_(pairs) {}

  /// Takes a line. @return whether it may stand there; the row that it ends is put behind the others
  bool take(const std::string& line, int number, std::vector<ScriptRow>& rows) {
    if (!deleted_) {
      for (std::size_t pair = 0; pair < pairs_.size() && !deleted_; ++pair) {
        if (const auto values = values_of(line, pairs_[pair].deletion)) deleted_ = Deletion{pair, values->at(0)};
      }
      return deleted_.has_value();
    }
    auto values = values_of(line, pairs_[deleted_->pair].insertion);
    if (!values || values->at(0) != deleted_->value) return false;
    rows.push_back({.line = number, .pair = deleted_->pair, .values = std::move(*values)});
    deleted_.reset();
    return true;
  }
  [[nodiscard]] bool is_whole() const { return !deleted_; }

 private:
  struct Deletion {
    std::size_t pair;
    std::string value;
  };
  std::span<const StatementPair> pairs_;
  std::optional<Deletion> deleted_;
};

/// Reads the next line, without its end. @return whether there is one and it is no longer than it may be
bool read_line(std::istream& file, std::string& line) {
  line.resize(longest_line);
  file.getline(line.data(), static_cast<std::streamsize>(line.size()));
  const bool has_end = !file.eof();
  if (file.fail()) return false;
  line.resize(static_cast<std::size_t>(file.gcount()) - (has_end ? 1 : 0));
  if (line.ends_with('\r')) line.pop_back();
  return true;
}

/// A folder is no file, and a pipe would be waited for.
std::ifstream opened(const std::string& path) {
  std::error_code ignored;
  std::ifstream file;
  if (fs::is_regular_file(fs::path(path), ignored)) file.open(fs::path(path), std::ios::binary);
  if (!file.is_open()) throw Failure(Text{"无法读取文件 {}", "the file {} cannot be read"}.with(printable(path)));
  return file;
}

[[noreturn]] void fail_to_copy() {
  throw Failure(Text{"无法在临时目录中复制文件", "the file cannot be copied into the folder for temporary files"});
}

fs::path make_folder() {
  std::error_code error;
  fs::path folder = fs::temp_directory_path(error) / ("consoledb." + std::to_string(std::random_device()()));
  if (error || !fs::create_directory(folder, error)) fail_to_copy();
  fs::permissions(folder, fs::perms::owner_all, error);
  return folder;
}

}  // namespace

int ScriptRow::number(std::size_t place) const { return std::stoi(values.at(place)); }

void refuse_line(int line) {
  throw Failure(Text{"第 {} 行不可接受，未执行任何一行", "line {} is not accepted; none was run"}.with(line));
}

ScriptFile::ScriptFile(const std::string& path, std::span<const StatementPair> pairs, const Accept& accept)
    : folder_(make_folder()) {
  try {
    copy(path, pairs, accept);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    throw;
  }
}

ScriptFile::~ScriptFile() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

fs::path ScriptFile::file() const { return folder_ / "script"; }

CString ScriptFile::path() const {
  const auto utf8 = file().u8string();
  return typed(std::string(utf8.begin(), utf8.end()));
}

void ScriptFile::copy(const std::string& path, std::span<const StatementPair> pairs, const Accept& accept) const {
  std::ifstream from = opened(path);
  std::ofstream to(file(), std::ios::binary);
  Pairing pairing(pairs);
  std::vector<ScriptRow> rows;
  const auto accept_rows = [&] {
    if (!rows.empty()) accept(rows);
    rows.clear();
  };
  std::string line;
  int number = 0;
  while (from.peek() != std::ifstream::traits_type::eof()) {
    ++number;
    const bool is_read = read_line(from, line);
    if (!is_read || (!line.empty() && !pairing.take(line, number, rows))) {
      accept_rows();  // a line before it may be the first bad one
      refuse_line(number);
    }
    if (!line.empty()) to << line << "\r\n";
    if (rows.size() == rows_at_a_time) accept_rows();
  }
  accept_rows();
  if (from.bad()) throw Failure(Text{"无法读取文件 {}", "the file {} cannot be read"}.with(printable(path)));
  if (!pairing.is_whole()) refuse_line(number);
  if (!to.flush()) fail_to_copy();
}

void ScriptFile::for_each(const std::function<void(const CString& statement)>& run) const {
  std::ifstream from(file(), std::ios::binary);
  std::string line;
  while (from.peek() != std::ifstream::traits_type::eof()) {
    if (!read_line(from, line)) fail_to_copy();
    run(CString(line));
  }
}

}  // namespace consoledb::console
