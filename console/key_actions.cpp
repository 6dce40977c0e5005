#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

/// What keys are in a change, and the departments that have them.
std::string of_departments(const std::string& key) {
  return "SEC_KEY_USE U join QD_sys_DepartMent D on D.ID=U.DEPID where U.KeyID=" + key;
}

/// Changes keys by a statement of the console's, as a line of a file of keys is run.
void run(const std::string& statement) { import_sec_file(CString(statement)); }

/// Files of keys know a key by its text.
void make(const Arguments& given, int /*target*/) {
  if (count_rows("SEC_KEY where SEC_KEY.`Keys`=" + literal(given.text("key"))) > 0) {
    throw Failure(Text{"已有内容相同的密钥", "there is a key of this text"});
  }
  save_sec_rule(as_value(given.text("name")), as_value(given.text("key")), as_value(given.text("remark")));
}

Fields present(int id) {
  const auto rows = find_rows("ID", {"KEY_Name", "REMARK"}, "SEC_KEY where ID=" + std::to_string(id));
  if (rows.empty()) throw absent(key_rows.title, id);
  return {{"name", {"名称", "name"}, shown(rows[0].texts[0])}, {"remark", {"备注", "remark"}, shown(rows[0].texts[1])}};
}

/// The text stays: what was encrypted with it needs it.
void edit(const Arguments& given, int id) {
  std::string changes;
  if (given.has("name")) changes += "KEY_Name=" + literal(given.text("name"));
  if (given.has("remark")) changes += (changes.empty() ? "REMARK=" : ",REMARK=") + literal(given.text("remark"));
  if (changes.empty()) wrong(Text{"请给出名称或备注", "give a name or a remark"});
  run("update SEC_KEY set " + changes + " where ID=" + std::to_string(id));
}

Text deletion(const Arguments& /*given*/, int id) {
  return Text{"删除密钥“{}”：没有它的文件副本，用它加密的文件将无法解密",
              "deletes the key \"{}\": without a copy of it in a file, what was encrypted with it stays encrypted"}
      .with(find_row(key_rows, id));
}

void erase(const Arguments& /*given*/, int id) {
  const int departments = count_rows(of_departments(std::to_string(id)));
  if (departments > 0) {
    throw Failure(Text{"有 {} 个部门在使用", "departments that have it: {}"}.with(departments));
  }
  run("delete from SEC_KEY where ID=" + std::to_string(id));
}

Text assignment(const Arguments& given, int department) {
  const auto rows =
      find_rows("K.ID", {"K.KEY_Name"},
                "SEC_KEY_USE U join SEC_KEY K on K.ID=U.KeyID where U.DEPID=" + std::to_string(department) +
                    " and K.ID<>" + std::to_string(given.number("key")));
  if (rows.empty()) return {};
  return Text{"部门“{}”的密钥“{}”换成“{}”：它将不能打开用前者加密的文件",
              "gives the department \"{}\" in place of the key \"{}\" the key \"{}\": it will not open what was "
              "encrypted with the former"}
      .with(find_department(department).name)
      .with(shown(rows[0].texts[0]))
      .with(find_row(key_rows, given.number("key")));
}

void assign(const Arguments& given, int department) { CSecKeyFormView_Save(department, given.number("key")); }

Parameter key(bool many) {
  return {.name = "key",
          .help = {"密钥编号", "the key's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &key_rows};
}

Parameter name(bool required) {
  return {.name = "name", .help = {"名称", "its name"}, .required = required, .lowest = 1, .highest = 255};
}

}  // namespace

std::vector<Action> key_actions() {
  constexpr int longest_key = 255;  // characters; the database holds 512 bytes
  const Parameter text = {.name = "key",
                          .help = {"密钥内容", "the key's text"},
                          .kind = Kind::password,
                          .required = true,
                          .lowest = 1,
                          .highest = longest_key};
  const Parameter remark = {.name = "remark", .help = {"备注", "a remark"}, .highest = 255};
  const Parameter departments = {.name = "department",
                                 .help = {"部门编号", "the department's number"},
                                 .kind = Kind::department,
                                 .required = true,
                                 .many = true};
  return {
      {.about = {.name = "new-key",
                 .title = {"新建密钥", "create a key"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {name(true), text, remark}},
       .beside = "keys",
       .perform = make,
       .turn = "keys",
       .log_action = "新建密钥",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }},
      {.about = {.name = "edit-key",
                 .title = {"修改密钥的名称和备注；未给的保持不变",
                           "change a key's name and remark; what is not given stays"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {key(false), name(false), remark}},
       .target = "key",
       .present = present,
       .perform = edit,
       .log_action = "修改密钥"},
      {.about = {.name = "delete-keys",
                 .title = {"删除密钥", "delete keys that no department has"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {key(true)}},
       .target = "key",
       .present = present,
       .confirmation = deletion,
       .perform = erase,
       .turn = "keys",
       .log_action = "删除密钥"},
      {.about = {.name = "assign-key",
                 .title = {"给部门密钥", "give departments a key"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {departments, key(false)}},
       .target = "department",
       .confirmation = assignment,
       .perform = assign,
       .turn = "keys",
       .log_action = "分配密钥",
       .log_object = [](const Arguments& given,
                        const std::string& name) { return name + " " + find_row(key_rows, given.number("key")); }},
  };
}

}  // namespace consoledb::console
