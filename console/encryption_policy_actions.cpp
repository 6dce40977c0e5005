#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

/// A policy, as its dialog holds it.
struct EncryptionPolicy {
  CString name;
  CString program;
  CString hard;
  CString encrypted;
};

EncryptionPolicy read_policy(int id) {
  EncryptionPolicy policy;
  int shown_id = 0;
  CSecPolicyMDlg_OnSelchangedTreePolicy(id, &policy.program, &policy.encrypted, &policy.hard, &policy.name, &shown_id);
  if (shown_id != id) throw Failure(Text{"无法读取策略", "the policy cannot be read"});
  return policy;
}

Fields present_policy(int id) {
  const EncryptionPolicy policy = read_policy(id);
  return {{"name", {"名称", "name"}, shown(policy.name)},
          {"program", {"进程", "program"}, shown(policy.program)},
          {"encrypted", {"加密的扩展名", "encrypted extensions"}, shown(policy.encrypted)},
          {"hard", {"强制扩展名", "hard extensions"}, shown(policy.hard)}};
}

void make_policy(const Arguments& given, int /*target*/) {
  CSecPolicyMDlg_OnButAdd(as_value(given.text("name")), as_value(given.text("program")), as_value(given.text("hard")),
                          as_value(given.text("encrypted")));
}

void edit_policy(const Arguments& given, int id) {
  const EncryptionPolicy policy = read_policy(id);
  const auto changed = [&](const char* name, const CString& present) {
    return given.has(name) ? as_value(given.text(name)) : as_value(present);
  };
  CSecPolicyMDlg_OnButEdit(changed("name", policy.name), changed("program", policy.program),
                           changed("hard", policy.hard), changed("encrypted", policy.encrypted), id);
}

void move_policy(const Arguments& given, int id) { CSecPolicyMDlg_OnMenuMoveTo(given.number("category"), id); }

/// Names tell categories apart: of those that have one name the module makes one alone, and says nothing.
void require_free_name(const std::string& name, int but) {
  if (count_rows("SEC_POLICY_M where PolicySortName=" + literal(name) + " and ID<>" + std::to_string(but)) > 0) {
    throw Failure(Text{"已有同名分类", "there is a category of this name"});
  }
}

void make_category(const Arguments& given, int /*target*/) {
  require_free_name(given.text("name"), 0);
  CSecPolicyMDlg_OnMenuNewSort(as_value(given.text("name")));
}

void rename_category(const Arguments& given, int id) {
  require_free_name(given.text("name"), id);
  CSecPolicyMDlg_OnMenuRename(as_value(given.text("name")), id);
}

Fields present_category(int id) { return {{"name", {"名称", "name"}, find_row(policy_category_rows, id)}}; }

Text category_deletion(const Arguments& /*given*/, int id) {
  return Text{"删除分类“{}”：其 {} 条策略归入“其他”", "deletes the category \"{}\": its {} policies will be in none"}
      .with(find_row(policy_category_rows, id))
      .with(count_rows("SEC_POLICY where PolicySortID=" + std::to_string(id)));
}

Parameter policy(bool many) {
  return {.name = "policy",
          .help = {"策略编号", "the policy's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &encryption_policy_rows};
}

Parameter category(bool required, bool many) {
  return {.name = "category",
          .help = required ? Text{"分类编号", "the category's number"}
                           : Text{"分类编号；不给则为“其他”", "the category's number; in none without one"},
          .kind = Kind::row,
          .required = required,
          .many = many,
          .rows = &policy_category_rows};
}

Parameter name(bool required) {
  return {.name = "name", .help = {"名称", "its name"}, .required = required, .lowest = 1, .highest = 255};
}

Parameters policy_texts(bool is_new) {
  return {name(is_new),
          {.name = "program",
           .help = {"进程名，如 winword.exe", "its program, as in winword.exe"},
           .required = is_new,
           .lowest = 1,
           .highest = 255},
          {.name = "encrypted",
           .help = {"加密的扩展名，如 .doc;.docx;", "the extensions of files that are encrypted, as in .doc;.docx;"},
           .highest = 255},
          {.name = "hard", .help = {"强制扩展名", "its hard extensions"}, .highest = 255}};
}

std::string given_name(const Arguments& given, const std::string& /*name*/) { return given.text("name"); }

Description about(const char* action, const Text& title, Parameters parameters) {
  return {.name = action,
          .title = title,
          .module = Right::encryption,
          .audience = Audience::administrators,
          .parameters = std::move(parameters)};
}

}  // namespace

std::vector<Action> encryption_policy_actions() {
  Parameters edited = policy_texts(false);
  edited.insert(edited.begin(), policy(false));
  return {
      {.about = about("new-policy", {"新建加密策略，归入“其他”", "create an encryption policy, in no category"},
                      policy_texts(true)),
       .beside = "policies",
       .perform = make_policy,
       .log_action = "新建加密策略",
       .log_object = given_name},
      {.about = about("edit-policy",
                      {"修改加密策略；未给的保持不变", "change an encryption policy; what is not given stays"}, edited),
       .target = "policy",
       .present = present_policy,
       .perform = edit_policy,
       .log_action = "修改加密策略"},
      {.about = about("move-policies", {"移动加密策略到分类", "move encryption policies into a category"},
                      {policy(true), category(false, false)}),
       .target = "policy",
       .perform = move_policy,
       .log_action = "移动加密策略"},
      {.about =
           about("new-policy-category", {"新建加密策略分类", "create a category of encryption policies"}, {name(true)}),
       .beside = "policies",
       .perform = make_category,
       .turn = "policy categories",
       .log_action = "新建加密策略分类",
       .log_object = given_name},
      {.about = about("rename-policy-category", {"重命名加密策略分类", "rename a category of encryption policies"},
                      {category(true, false), name(true)}),
       .target = "category",
       .present = present_category,
       .perform = rename_category,
       .turn = "policy categories",
       .log_action = "重命名加密策略分类"},
      {.about = about("delete-policy-categories",
                      {"删除加密策略分类", "delete categories of encryption policies; the policies stay"},
                      {category(true, true)}),
       .target = "category",
       .present = present_category,
       .confirmation = category_deletion,
       .perform = [](const Arguments& /*given*/, int id) { CSecPolicyMDlg_OnMenuiDel(id); },
       .log_action = "删除加密策略分类"},
  };
}

}  // namespace consoledb::console
