#include <algorithm>
#include <fstream>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/export.h"
#include "console/script_file.h"
#include "consoledb/docsec.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

const StatementPair key_statements[] = {
    {"delete from SEC_KEY where SEC_KEY.`Keys`='%s'",
     "INSERT INTO SEC_KEY (SEC_KEY.`Keys`, KEY_Name, REMARK) VALUES ('%s','%s','%s')"}};

/// Whether a text comes out of a file of keys as it went in: the module writes it between quotes as it is.
bool is_carried(const CString& text) {
  const std::string utf8 = ui::to_utf8(text);
  return utf8.find_first_of("'\\") == std::string::npos && flaw_of(utf8) == Flaw::none;
}

/// A file that the module writes keys to.
class KeyFile : public CFile {
 public:
  explicit KeyFile(const fs::path& path) : file_(path, std::ios::binary) {
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);  // keys are secrets
    if (error) cannot_write(error.message());
  }
  void Write(const void* bytes, unsigned count) override {
    file_.write(static_cast<const char*>(bytes), count);
    if (!file_) throw std::runtime_error("a file of keys cannot be written");
    ++lines_;
  }
  /// Whether all that was to be written is: two lines for each key.
  [[nodiscard]] bool ends_with(std::size_t keys) { return file_.flush() && lines_ == 2 * keys; }

 private:
  std::ofstream file_;
  std::size_t lines_ = 0;
};

/// The chosen keys, or all.
std::string chosen_keys(const Arguments& given) {
  std::string numbers;
  for (const int key : given.numbers("key")) numbers += (numbers.empty() ? "" : ",") + std::to_string(key);
  return numbers.empty() ? "SEC_KEY where 1=1" : "SEC_KEY where ID in (" + numbers + ")";
}

void export_keys(const Arguments& given, int /*target*/) {
  const std::string chosen = chosen_keys(given);
  const auto keys = find_all_rows("ID", {"SEC_KEY.`Keys`", "KEY_Name", "REMARK"}, chosen);
  for (const FoundRow& key : keys) {
    if (std::ranges::all_of(key.texts, is_carried)) continue;
    throw Failure(Text{"密钥 {}“{}”含有引号、反斜线或控制字符，导出后无法导入",
                       "the key {} \"{}\" holds a quote, a backslash or a control character: its lines could not be "
                       "imported again"}
                      .with(key.key)
                      .with(shown(key.texts[1])));
  }
  UnfinishedFile unfinished(given.text("file"), {}, given.has("overwrite"));
  {
    KeyFile file(unfinished.path());
    export_sec_file(&file, CString("select SEC_KEY.`Keys`,KEY_Name,REMARK from " + chosen + " order by ID"));
    if (!file.ends_with(keys.size())) throw Failure(Text{"未能全部导出", "the keys were not exported whole"});
  }
  unfinished.put_in_place();
}

constexpr std::size_t longest_key = 512;  // bytes
constexpr int longest_text = 255;         // characters

/// What the module would store otherwise than it stands there, or not at all behind the deletion.
void accept(const ScriptRow& row) {
  const bool fits = row.values[0].size() <= longest_key && length_of(shown(CString(row.values[1]))) <= longest_text &&
                    length_of(shown(CString(row.values[2]))) <= longest_text;
  const bool is_whole =
      std::ranges::all_of(row.values, [](const std::string& value) { return is_carried(CString(value)); });
  if (!fits || !is_whole) refuse_line(row.line);
}

/// What an import does to the keys that there are.
struct Import {
  std::size_t keys = 0;
  int replaced = 0;
  int departments = 0;
};

Text question(const Arguments& given, int /*target*/) {
  Import import;
  const ScriptFile file(given.text("file"), key_statements, [&](std::span<const ScriptRow> rows) {
    std::string texts;
    for (const ScriptRow& row : rows) {
      accept(row);
      texts += (texts.empty() ? "" : ",") + literal(CString(row.values[0]));
    }
    import.keys += rows.size();
    import.replaced += count_rows("SEC_KEY where SEC_KEY.`Keys` in (" + texts + ")");
    import.departments += count_rows(
        "SEC_KEY K join SEC_KEY_USE U on U.KeyID=K.ID join QD_sys_DepartMent D on D.ID=U.DEPID where K.`Keys` in (" +
        texts + ")");
  });
  if (import.replaced == 0) return {};
  return Text{"导入 {} 个密钥，其中替换内容相同的 {} 个，它们得到新的编号；{} 个部门因此没有密钥，需重新分配",
              "imports {} keys; of those that there are, {} have the same texts and are replaced, with new numbers: {} "
              "departments lose their key and need it again"}
      .with(static_cast<long long>(import.keys))
      .with(import.replaced)
      .with(import.departments);
}

void import_keys(const Arguments& given, int /*target*/) {
  const ScriptFile file(given.text("file"), key_statements,
                        [](std::span<const ScriptRow> rows) { std::ranges::for_each(rows, accept); });
  file.for_each([](const CString& statement) { import_sec_file(statement); });
}

std::string file_name(const Arguments& given, const std::string& /*name*/) {
  const auto name = fs::path(given.text("file")).filename().u8string();
  return {name.begin(), name.end()};
}

}  // namespace

std::vector<Action> key_file_actions() {
  return {
      {.about = {.name = "export-keys",
                 .title = {"导出密钥到文件；不给编号则为全部", "write keys into a file, all of them or some"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters =
                     {{.name = "file", .help = {"文件", "the file"}, .kind = Kind::file_to_write, .required = true},
                      {.name = "key",
                       .help = {"密钥编号，可给多个", "a key's number; there may be several"},
                       .kind = Kind::row,
                       .many = true,
                       .rows = &key_rows},
                      {.name = "overwrite",
                       .help = {"文件已存在时覆盖", "replace the file where there is one"},
                       .kind = Kind::flag}}},
       .beside = "keys",
       .perform = export_keys,
       .log_action = "导出密钥",
       .log_object = file_name},
      {.about = {.name = "import-keys",
                 .title = {"从文件导入密钥", "take keys from a file that export-keys wrote"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters =
                     {{.name = "file", .help = {"文件", "the file"}, .kind = Kind::file_to_read, .required = true}}},
       .beside = "keys",
       .confirmation = question,
       .perform = import_keys,
       .turn = "keys",
       .log_action = "导入密钥",
       .log_object = file_name},
  };
}

}  // namespace consoledb::console
