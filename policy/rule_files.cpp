#include <cstdio>
#include <stdexcept>

#include "consoledb/org.h"
#include "consoledb/policy.h"
#include "consoledb/session.h"
#include "org/client_item.h"
#include "platform/paths.h"
#include "policy/script_lines.h"
#include "query/gbk.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

constexpr const char* filter = "策略文件 (*.plo)|*.plo|";

platform::File opened(std::FILE* file) {
  if (file == nullptr) throw std::runtime_error("the file cannot be opened");
  return platform::File(file);
}

/// The file that rules are exported to.
class RuleFile final : public CFile {
 public:
  explicit RuleFile(const CString& path) : file_(opened(platform::open_to_write(path.GetString()))) {}
  void Write(const void* bytes, unsigned count) override {
    if (std::fwrite(bytes, 1, count, file_.get()) != count) throw std::runtime_error("the file cannot be written");
  }
  /// Some of the bytes are written only when it is closed.
  void close() {
    if (std::fclose(file_.release()) != 0) throw std::runtime_error("the file cannot be written");
  }

 private:
  platform::File file_;
};

void write(CFile& file, const CString& line) { file.Write(line.GetString(), static_cast<unsigned>(line.GetLength())); }

void write_rights(CFile& file, FailureLog log, SqlTemplate<int> sql, int id) {
  CString line;
  Rows rows = query(main_db(), log, sql, id);
  for (const auto& [hdid, device, create, read, write_, rename, del] : rows.as<int, int, int, int, int, int, int>()) {
    line.Format("delete from QD_Policy_RemoveDev where HDID=%d\r\n", hdid);
    write(file, line);
    line.Format(
        "INSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES "
        "(%d,%d,%d,%d,%d,%d,%d,0)\r\n",
        hdid, device, create, read, write_, rename, del);
    write(file, line);
  }
}

void write_antivirus_rules(CFile& file, FailureLog log, SqlTemplate<int> sql, int id) {
  CString line;
  Rows rows = query(main_db(), log, sql, id);
  for (const Row& row : rows) {
    const int hdid = row.integer(0);
    line.Format("delete from QD_Policy_RemoveAntiVirus where HDID=%d\r\n", hdid);
    write(file, line);
    line.Format("INSERT INTO QD_Policy_RemoveAntiVirus (HDID, nState) VALUES (%d,1)\r\n", hdid);
    write(file, line);
  }
}

void write_rules(CFile& file, bool of_department, int id) {
  constexpr FailureLog rights_log = "Console!WriteRule  ";
  constexpr FailureLog antivirus_log = "Console!WriteRule1  ";
  if (of_department) {
    // Both tables have an HDID, so the server takes the name only with its table's.
    write_rights(file, rights_log,
                 "select QD_Policy_RemoveDev.HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel from "
                 "QD_Policy_RemoveDev,QD_client_Info "
                 "where QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and QD_client_Info.DepNameID=%d",
                 id);
    write_antivirus_rules(file, antivirus_log,
                          "select QD_Policy_RemoveAntiVirus.HDID from QD_Policy_RemoveAntiVirus,QD_client_Info where "
                          "QD_client_Info.HDID=QD_Policy_RemoveAntiVirus.HDID and QD_client_Info.DepNameID=%d",
                          id);
  } else {
    write_rights(file, rights_log,
                 "select HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel from QD_Policy_RemoveDev where HDID=%d",
                 id);
    write_antivirus_rules(file, antivirus_log, "select HDID from QD_Policy_RemoveAntiVirus where HDID=%d", id);
  }
}

/// Whether the last three characters of a path are "plo".
bool is_rule_file(const CString& path) {
  std::string_view rest = path.view();
  while (rest.size() > 3) rest.remove_prefix(is_gbk_pair(rest[0], rest[1]) ? 2 : 1);
  return rest == "plo";
}

/// Runs a line of a rule file.
void run(const CString& line) noexcept {
  execute_script_line("Console!ReadRule()   mysql_real_query error:%s\n", line);
}

}  // namespace

void write_rule(CFile* file, int isDepartment, int id) noexcept {
  guarded("Console!WriteRule1   error:%d\n", [&] { write_rules(required(file), isDepartment != 0, id); });
}

void read_rule(CString line) noexcept { run(line); }

int write_rule_export(int id, int isDepartment) noexcept {
  int answer = 0;
  guarded("Console!WriteRule1   error:%d\n", [&] {
    CString path;
    answer = desktop().ask_for_file(FileChoice::to_save, filter, &path);
    if (answer != file_dialog::ok) return;
    if (!is_rule_file(path)) path += ".plo";
    RuleFile file(path);
    write_rules(file, isDepartment != 0, id);
    file.close();
    WriteOpLog("导出规则", " ");
  });
  return answer;
}

int read_rule_import() noexcept {
  int answer = 0;
  guarded("Console!ReadRule()    error:%d\n", [&] {
    CString path;
    answer = desktop().ask_for_file(FileChoice::to_open, filter, &path);
    if (answer != file_dialog::ok) return;
    policy::ScriptLines lines(opened(platform::open_to_read(path.GetString())));
    while (const std::optional<CString> line = lines.next()) {
      if (!line->IsEmpty()) run(*line);
    }
    WriteOpLog("导入规则", " ");
  });
  return answer;
}

int isable_show_export_user(CListCtrl* list) noexcept {
  return guarded_silently(0, [&] {
    const int row = required(list).GetNextSelectedItem(-1);
    return row >= 0 ? is_have_rule(org::image::online, static_cast<int>(list->GetItemData(row))) : 0;
  });
}

}  // namespace consoledb
