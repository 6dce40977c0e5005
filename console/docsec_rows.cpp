#include "console/docsec_rows.h"

namespace consoledb::console {
namespace {

constexpr int last_department = 1000;

RequestKind request_kind(const std::string& name, const Text& title, int code, const std::string& number,
                         const std::string& label) {
  const std::string table = "SEC_BEG" + number + "_TABLE";
  return {.name = name,
          .title = title,
          .code = code,
          .table = table,
          .step_table = "SEC_BEG" + number + "_STEP_TABLE",
          .rows = {.name = name + "-request",
                   .title = title,
                   .view = "requests",
                   .column = name,
                   .from = table,
                   .key = "BegID",
                   .label = label}};
}

}  // namespace

const NamedRows key_rows = {.name = "key",
                            .title = {"密钥", "key"},
                            .view = "keys",
                            .column = "id",
                            .from = "SEC_KEY",
                            .key = "ID",
                            .label = "KEY_Name"};

const NamedRows encryption_policy_rows = {.name = "policy",
                                          .title = {"加密策略", "encryption policy"},
                                          .view = "policies",
                                          .column = "id",
                                          .from = "SEC_POLICY",
                                          .key = "ID",
                                          .label = "PolicyName"};

const NamedRows policy_category_rows = {.name = "category",
                                        .title = {"策略分类", "category of policies"},
                                        .view = "policy-categories",
                                        .column = "id",
                                        .from = "SEC_POLICY_M",
                                        .key = "ID",
                                        .label = "PolicySortName"};

const NamedRows template_rows = {.name = "template",
                                 .title = {"审批模板", "approval template"},
                                 .view = "templates",
                                 .column = "id",
                                 .from = "SEC_LAYOUT",
                                 .key = "ID",
                                 .label = "LayoutName"};

const NamedRows backup_rows = {.name = "backup",
                               .title = {"备份文件", "backed-up file"},
                               .view = "backups",
                               .column = "id",
                               .from = "sec_file_backup_list T left join QD_client_Info C on C.HDID=T.UID",
                               .key = "T.ID",
                               .label = "T.FileName",
                               .department = "C.DepNameID"};

std::span<const RequestKind> request_kinds() {
  const std::string with_file = "concat(UserName,' ',FilePath)";
  static const RequestKind all[] = {
      request_kind("decryption", {"解密请求", "request to decrypt a file"}, 1, "", with_file),
      request_kind("outgoing", {"外发请求", "request to send a file out"}, 2, "2", with_file),
      request_kind("offline", {"离线请求", "request to work off-line"}, 5, "5", "UserName")};
  return all;
}

int department_uid(int id) {
  if (id > last_department) {
    throw Failure(Text{"部门 {} 的编号大于 {}，会被当作终端",
                       "the department {} has a number above {}, and would be taken for a client"}
                      .with(id)
                      .with(last_department));
  }
  return id;
}

int client_uid(int hdid) {
  if (hdid <= last_department) {
    throw Failure(Text{"终端 {} 的编号不大于 {}，会被当作部门",
                       "the client {} has a number not above {}, and would be taken for a department"}
                      .with(hdid)
                      .with(last_department));
  }
  return hdid;
}

}  // namespace consoledb::console
