#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

/// Which files of a client are backed up.
struct BackupSetting {
  CString extensions;
  CString without;
};

BackupSetting read_setting(int hdid) {
  const CString unread("\x01");
  BackupSetting setting{.extensions = unread, .without = unread};
  CSecFileBackUpFormView_InitFileBackUpSet(hdid, &setting.extensions, &setting.without);
  if (setting.extensions == unread) throw Failure(Text{"无法读取备份设置", "the backup settings cannot be read"});
  return setting;
}

Fields present(int hdid) {
  const BackupSetting setting = read_setting(client_uid(hdid));
  return {{"extensions", {"备份的扩展名", "extensions"}, shown(setting.extensions)},
          {"without", {"不备份的目录", "but for folders"}, shown(setting.without)}};
}

void set(const Arguments& given, int hdid) {
  if (!given.has("extensions") && !given.has("without")) {
    wrong(Text{"请给出扩展名或目录", "give extensions or folders"});
  }
  const BackupSetting setting = read_setting(client_uid(hdid));
  const auto changed = [&](const char* name, const CString& present) {
    return given.has(name) ? as_value(given.text(name)) : as_value(present);
  };
  ui::MemoryTree tree;
  const HTREEITEM item = tree.InsertItem("", 1, 1, nullptr);
  tree.SetItemData(item, hdid);
  tree.SetCheck(item, true);
  CSecFileBackUpFormView_EnumUserTreeChild(&tree, nullptr, changed("extensions", setting.extensions),
                                           changed("without", setting.without));
}

std::string clients_of(const Arguments& given, int department) {
  return "QD_client_Info C where 1=1" + scope_clause("C.DepNameID") +
         department_clause("C.DepNameID", department, given.has("below"));
}

void set_in_department(const Arguments& given, int department) {
  const auto clients = find_all_rows("C.HDID", {}, clients_of(given, department));
  for (const FoundRow& client : clients) client_uid(client.key);
  for (const FoundRow& client : clients) set(given, client.key);
}

Text question(const Arguments& given, int department) {
  const int clients = count_rows(clients_of(given, department));
  return Text{"设定部门“{}”的 {} 台终端备份哪些文件", "sets which files are backed up on clients of \"{}\": {} of them"}
      .with(find_department(department).name)
      .with(clients);
}

Parameters settings(const Parameter& target) {
  return {target,
          {.name = "extensions",
           .help = {"备份的扩展名，如 .doc;.dwg;", "the extensions of files that are backed up, as in .doc;.dwg;"},
           .highest = 1024},
          {.name = "without",
           .help = {"不备份的目录，如 C:\\Windows", "folders that are not, as in C:\\Windows"},
           .highest = 1024}};
}

Description about(const char* name, const Text& title, Parameters parameters) {
  return {.name = name,
          .title = title,
          .module = Right::encryption,
          .audience = Audience::operators,
          .parameters = std::move(parameters)};
}

}  // namespace

std::vector<Action> backup_actions() {
  const Parameter clients = {.name = "client",
                             .help = {"终端编号", "the client's number"},
                             .kind = Kind::client,
                             .required = true,
                             .many = true};
  const Parameter departments = {.name = "department",
                                 .help = {"部门编号", "the department's number"},
                                 .kind = Kind::department,
                                 .required = true,
                                 .many = true};
  Parameters in_departments = settings(departments);
  in_departments.push_back(below_option());
  return {
      {.about = about("set-backup",
                      {"设定终端备份哪些文件；未给的保持不变",
                       "set which files of clients are backed up; what is not given stays"},
                      settings(clients)),
       .target = "client",
       .present = present,
       .perform = set,
       .log_action = "修改文件备份设置"},
      {.about = about("set-backup-of-departments",
                      {"设定部门的终端备份哪些文件；未给的保持不变",
                       "set which files of the clients of departments are backed up; what is not given stays"},
                      in_departments),
       .target = "department",
       .confirmation = question,
       .perform = set_in_department,
       .log_action = "修改部门文件备份设置"},
  };
}

}  // namespace consoledb::console
