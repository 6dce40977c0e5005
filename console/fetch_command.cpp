#include "console/fetch_command.h"

#include <algorithm>
#include <filesystem>

#include "console/backup_fetch.h"
#include "console/border.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/export.h"
#include "console/scope.h"
#include "console/session.h"
#include "consoledb/serverlink.h"
#include "consoledb/session.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

/// A name that a client reported, as one of a file and nothing else.
std::string safe_name(const std::string& reported, int id) {
  std::string name = reported.substr(reported.find_last_of("/\\") + 1);
  std::erase_if(name, [](char c) { return std::string_view("<>:\"|?*").find(c) != std::string_view::npos; });
  const bool is_usable = name.find_first_not_of(". ") != std::string::npos && flaw_of(name) == Flaw::none;
  return is_usable ? name : "backup-" + std::to_string(id);
}

void require_right() {
  if (const auto no = refusal(account_at_hand(), Right::encryption, Audience::everybody, false)) refuse(*no);
}

/// Whoever looks at a client's file leaves a line.
void log(const std::string& name) {
  if (!account_at_hand().is_logged_on()) return;
  WriteOpLog(as_value(ui::to_gbk("取备份文件")), as_value(ui::to_gbk(name)));
}

}  // namespace

Parameters fetch_parameters() {
  return {
      {.name = "backup",
       .help = {"备份文件编号", "the backed-up file's number"},
       .kind = Kind::row,
       .required = true,
       .rows = &backup_rows},
      {.name = "to",
       .help = {"写入此文件；不给则为当前目录中的同名文件",
                "write it into this file; otherwise into one of its name, in the folder at hand"},
       .kind = Kind::file_to_write},
      {.name = "overwrite", .help = {"文件已存在时覆盖", "replace the file where there is one"}, .kind = Kind::flag},
      {.name = "address",
       .help = {"系统服务器地址；不给则为设置文件中的",
                "the system server's address; otherwise that of the settings file"},
       .kind = Kind::address}};
}

int fetch_backup(const Given& given, const std::string& folder, const Manner& manner) {
  const Arguments arguments(fetch_parameters(), given);
  LinkDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  require_right();
  const int id = arguments.number("backup");
  const std::string name = find_row(backup_rows, id);
  const fs::path path = arguments.has("to") ? fs::path(arguments.text("to")) : fs::path(folder) / safe_name(name, id);
  if (arguments.has("address") && connect_system_svr(CString(arguments.text("address"))) == 0) {
    throw Failure(
        Text{"系统服务器 {} 没有应答", "the system server does not answer at {}"}.with(arguments.text("address")));
  }
  try {
    UnfinishedFile file(path.string(), {}, arguments.has("overwrite"));
    fetch({.first = id, .path = file.path().string()}, desktop);
    file.put_in_place();
  } catch (const Failure& failure) {
    rethrow_with(desktop.take_failures(), failure);
  }
  log(name);
  tell(path.string() + ", " + std::to_string(fs::file_size(path)) + " bytes");
  const std::vector<std::string> lines = desktop.take_failures();
  return lines.empty() ? exit_code::done : tell(lines, manner.language);
}

}  // namespace consoledb::console
