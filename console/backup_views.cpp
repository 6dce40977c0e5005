#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/packed.h"
#include "console/record_reading.h"
#include "console/record_views.h"
#include "console/scope.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

const Columns setting_columns = {
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number, "T.UID"},
    {"department", {"部门", "department"}, ColumnKind::text, "ifnull(D.DepName,'')"},
    {"user", {"用户", "user"}, ColumnKind::text, "if(C.UserName='',C.PcName,C.UserName)"},
    {"extensions", {"备份的扩展名", "extensions"}, ColumnKind::text, "T.IncFix"},
    {"without", {"不备份的目录", "but for folders"}, ColumnKind::text, "T.ExDir"},
};

const Columns patch_columns = {
    {"id", {"编号", "number"}, ColumnKind::number, "T.ID"},
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number, "T.HDID"},
    {"department", {"部门", "department"}, ColumnKind::text, "ifnull(D.DepName,'')"},
    {"user", {"用户", "user"}, ColumnKind::text, "if(C.UserName='',C.PcName,C.UserName)"},
    {"patch", {"补丁", "patch"}, ColumnKind::text, "T.LeakName"},
    {"kb", {"KB 编号", "KB number"}, ColumnKind::text, "T.KBID"},
    {"severity", {"严重程度", "severity"}, ColumnKind::text, "T.SeverityRating"},
    {"description", {"说明", "description"}, ColumnKind::text, "T.Info"},
    {"address", {"网址", "address"}, ColumnKind::text, "T.MessURL"},
    {"published", {"发布日期", "published"}, ColumnKind::day, "T.LeakData"},
    {"installed", {"安装日期", "installed"}, ColumnKind::text, "T.InstallDate"},
};

/// The module's list has no column for whose a file is, and the query one for its place: name and folder share it.
void fill_backups(CListCtrl* list, const char* sql) {
  ui::MemoryList files{std::vector<CString>(3)};
  CSecBackFileDlg_OnInitDialog(CString(sql), &files);
  for (int row = 0; row < files.GetItemCount(); ++row) {
    const std::vector<CString> place = unpacked(files.GetItemText(row, 2), 2);
    list->InsertItem(row, files.GetItemText(row, 0).GetString());
    list->SetItemText(row, 1, place[0].GetString());
    list->SetItemText(row, 2, place[1].GetString());
    list->SetItemText(row, 3, files.GetItemText(row, 1).GetString());
    list->SetItemData(row, files.GetItemData(row));
  }
}

/// Backed-up files, asked for and shown as records are.
const RecordKind& backup_kind() {
  static const RecordKind kind = {.name = "backups",
                                  .title = {"备份文件", "backed-up files"},
                                  .module = Right::encryption,
                                  .table = "sec_file_backup_list",
                                  .values = {"T.Size", packed({"T.FileName", "T.FilePath"})},
                                  .columns = {{"file", {"文件", "file"}, ColumnKind::text, "T.FileName"},
                                              {"folder", {"目录", "folder"}, ColumnKind::text, "T.FilePath"},
                                              {"size", {"大小", "size"}}},
                                  .fill = fill_backups,
                                  .client_column = "UID",
                                  .time_column = "Time"};
  return kind;
}

/// Of the clients in scope, perhaps of a department or one client alone.
std::string clients_clause(const Arguments& given) {
  std::string clause = scope_clause("C.DepNameID");
  if (given.has("client")) clause += " and C.HDID=" + std::to_string(given.number("client"));
  if (given.has("department")) {
    clause += department_clause("C.DepNameID", given.number("department"), given.has("below"));
  }
  return clause;
}

void show_settings(const ViewRequest& request, Page& page) {
  page.table = table_of(
      find_all_rows("T.UID", {"ifnull(D.DepName,'')", "if(C.UserName='',C.PcName,C.UserName)", "T.IncFix", "T.ExDir"},
                    "SEC_FILE_BACKUP T join QD_client_Info C on C.HDID=T.UID left join QD_sys_DepartMent D on "
                    "D.ID=C.DepNameID where T.iState<>2" +
                        clients_clause(request.given) + request.conditions),
      setting_columns);
}

/// The module's list has no column for whose a patch is beside the name: these share it.
void show_patches(const ViewRequest& request, Page& page) {
  constexpr std::size_t shared = 4;
  constexpr int columns = 8;
  ui::MemoryList list{std::vector<CString>(columns)};
  const std::string whose = packed({"T.ID", "T.HDID", "D.DepName", "if(C.UserName='',C.PcName,C.UserName)"});
  const std::string sql = "select " + whose +
                          ",T.LeakName,T.KBID,T.SeverityRating,T.Info,T.MessURL,T.LeakData,T.InstallDate from "
                          "QD_Leak_INFO T join QD_client_Info C on C.HDID=T.HDID left join QD_sys_DepartMent D on "
                          "D.ID=C.DepNameID where T.iType<2" +
                          clients_clause(request.given) + request.conditions + " order by T.ID";
  CClientLeakInfoListView_OnMenuSelect(CString(sql), &list);
  Table& table = page.table.emplace(Table{.columns = patch_columns});
  for (int row = list.GetItemCount() - 1; row >= 0; --row) {
    Table::Row& added = table.rows.emplace_back();
    for (const CString& part : unpacked(list.GetItemText(row, 0), shared)) added.cells.push_back({.text = shown(part)});
    for (int column = 1; column < columns; ++column) {
      added.cells.push_back({.text = shown(list.GetItemText(row, column))});
    }
    added.id = std::strtol(added.cells[0].text.c_str(), nullptr, 10);
  }
}

}  // namespace

std::vector<View> backup_views() {
  const Parameters of_clients = {
      {.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
      department_option(),
      below_option()};
  return {
      {.about = {.name = "backups",
                 .title = {"终端备份的文件；fetch-backup 取回", "backed-up files of clients; fetch-backup brings them"},
                 .module = Right::encryption,
                 .parameters = record_options(backup_kind())},
       .columns = backup_kind().all_columns(),
       .has_pages = true,
       .read = [](const ViewRequest& request) { return read_records(backup_kind(), request); }},
      {.about = {.name = "backup-settings",
                 .title = {"备份哪些文件", "which files of clients are backed up"},
                 .module = Right::encryption,
                 .parameters = of_clients},
       .columns = setting_columns,
       .fill = show_settings},
      {.about = {.name = "patches",
                 .title = {"终端缺少的补丁", "patches that clients miss"},
                 .module = Right::patches,
                 .parameters = of_clients},
       .columns = patch_columns,
       .fill = show_patches},
  };
}

}  // namespace consoledb::console
