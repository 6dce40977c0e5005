#include "console/catalogue.h"
#include "console/database.h"
#include "console/deployment.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "console/secure_application.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

constexpr int uncategorised = 0;  // stands for the policies that are in no category

std::vector<int> chosen_policies(const Arguments& given) {
  std::vector<int> policies = given.numbers("policy");
  if (given.has("others")) policies.push_back(uncategorised);
  if (policies.empty() != given.has("none")) {
    wrong(Text{"请给出策略，或给出 none，不能都给", "name policies, or say none; not both"});
  }
  return policies;
}

int deployed(int uid) { return count_rows("SEC_POLICY_DEPLOY where UID=" + std::to_string(uid)); }

/// The policies of a department or client are replaced as a whole.
void deploy(const Arguments& given, int uid, bool is_department) {
  const std::vector<int> policies = chosen_policies(given);
  if (!policies.empty() && !has_key(uid, is_department)) {
    throw Failure(Text{"部门没有密钥，不能加密", "the department has no key, so nothing can be encrypted"});
  }
  CSecPolicyFormView_Delete(uid);
  for (const int policy : policies) CSecPolicyFormView_Insert(uid, policy);
}

Text replacement(const Arguments& given, const std::string& name, int uid) {
  const int before = deployed(uid);
  const auto now = static_cast<long long>(chosen_policies(given).size());
  if (before == 0) return {};
  return Text{"“{}”现有的 {} 条策略换成给出的 {} 条", "\"{}\" loses the {} policies that it has, and gets the {} given"}
      .with(name)
      .with(before)
      .with(now);
}

void require_own(int hdid) {
  if (CSecPolicyFormView_IsInherit(hdid) == 0) {
    throw Failure(Text{"终端继承部门的策略；先用 own-policies",
                       "the client inherits its department's policies; own-policies lets it have its own"});
  }
}

/// The module takes the client from the tree's selected item, below its department's.
void select_client(ui::MemoryTree& tree, int hdid) {
  const Client client = find_client(client_uid(hdid));
  const HTREEITEM department = tree.InsertItem("", 0, 0, nullptr);
  tree.SetItemData(department, client.department);
  const HTREEITEM item = tree.InsertItem("", 1, 1, department);
  tree.SetItemData(item, hdid);
  tree.SelectItem(item);
}

void let_own(const Arguments& /*given*/, int hdid) {
  ui::MemoryTree tree;
  select_client(tree, hdid);
  CSecPolicyFormView_OnMenuSetNinherit(&tree);
}

void let_inherit(const Arguments& /*given*/, int hdid) {
  ui::MemoryTree tree;
  select_client(tree, hdid);
  CSecPolicyFormView_OnMenuSetInherit(&tree);
}

Text end_of_own(const Arguments& /*given*/, int hdid) {
  return Text{"终端“{}”改为继承部门的策略，自己的 {} 条将删除",
              "the client \"{}\" inherits its department's policies again, and loses the {} of its own"}
      .with(find_client(client_uid(hdid)).name)
      .with(deployed(hdid));
}

void set_application(const Arguments& given, int uid) {
  ApplicationRecord record = read_application(uid);
  take_application(given, record);
  save_application(uid, record);
}

/// The module has no function that lets a client have switches of its own.
Text without_effect(const Arguments& /*given*/, int hdid) {
  if (CSecAppFormView_IsInherit(client_uid(hdid)) != 0) return {};
  return Text{"终端“{}”继承部门的安全应用策略：自己的只保存，不生效",
              "the client \"{}\" inherits its department's switches: its own are stored, and not in force"}
      .with(find_client(hdid).name);
}

Parameter departments(bool many) {
  return {.name = "department",
          .help = {"部门编号", "the department's number"},
          .kind = Kind::department,
          .required = true,
          .many = many};
}

Parameter clients(bool many) {
  return {.name = "client",
          .help = {"终端编号", "the client's number"},
          .kind = Kind::client,
          .required = true,
          .many = many};
}

Parameters with_policies(Parameter target) {
  return {std::move(target),
          {.name = "policy",
           .help = {"策略编号，可给多个", "a policy's number; there may be several"},
           .kind = Kind::row,
           .many = true,
           .rows = &encryption_policy_rows},
          {.name = "others", .help = {"“其他”分类", "what is in no category"}, .kind = Kind::flag},
          {.name = "none", .help = {"不要任何策略", "no policies at all"}, .kind = Kind::flag}};
}

Parameters with_switches(Parameter target) {
  Parameters all = application_parameters();
  all.insert(all.begin(), std::move(target));
  return all;
}

Description about(const char* name, const Text& title, Parameters parameters) {
  return {.name = name,
          .title = title,
          .module = Right::encryption,
          .audience = Audience::operators,
          .parameters = std::move(parameters)};
}

std::string with_numbers(const Arguments& given, const std::string& name) {
  std::string object = name;
  for (const int policy : chosen_policies(given)) object += " " + std::to_string(policy);
  return object;
}

}  // namespace

std::vector<Action> deployment_actions() {
  return {
      {.about = about("deploy-to-departments",
                      {"给部门加密策略，替换现有的", "give departments encryption policies in place of what they have"},
                      with_policies(departments(true))),
       .target = "department",
       .confirmation = [](const Arguments& given,
                          int id) { return replacement(given, find_department(id).name, department_uid(id)); },
       .perform = [](const Arguments& given, int id) { deploy(given, department_uid(id), true); },
       .turn = "deployment",
       .log_action = "部署部门加密策略",
       .log_object = with_numbers},
      {.about = about("deploy-to-clients",
                      {"给有自己策略的终端加密策略，替换现有的",
                       "give clients that have their own encryption policies others in place of them"},
                      with_policies(clients(true))),
       .target = "client",
       .confirmation =
           [](const Arguments& given, int hdid) {
             require_own(client_uid(hdid));
             return replacement(given, find_client(hdid).name, hdid);
           },
       .perform =
           [](const Arguments& given, int hdid) {
             require_own(client_uid(hdid));
             deploy(given, hdid, false);
           },
       .turn = "deployment",
       .log_action = "部署终端加密策略",
       .log_object = with_numbers},
      {.about = about("own-policies", {"终端使用自己的加密策略", "let clients have encryption policies of their own"},
                      {clients(true)}),
       .target = "client",
       .perform = let_own,
       .turn = "deployment",
       .log_action = "终端不继承加密策略"},
      {.about = about("inherit-policies",
                      {"终端继承部门的加密策略", "let clients inherit their department's encryption policies again"},
                      {clients(true)}),
       .target = "client",
       .confirmation = end_of_own,
       .perform = let_inherit,
       .turn = "deployment",
       .log_action = "终端继承加密策略"},
      {.about = about("secure-departments",
                      {"修改部门的安全应用策略；未给的保持不变",
                       "change departments' secure-application switches; what is not given stays"},
                      with_switches(departments(true))),
       .target = "department",
       .present = [](int id) { return application_present(read_application(department_uid(id))); },
       .perform = [](const Arguments& given, int id) { set_application(given, department_uid(id)); },
       .turn = "secure application",
       .log_action = "修改部门安全应用策略"},
      {.about = about("secure-clients",
                      {"修改终端的安全应用策略；未给的保持不变",
                       "change clients' secure-application switches; what is not given stays"},
                      with_switches(clients(true))),
       .target = "client",
       .present = [](int hdid) { return application_present(read_application(client_uid(hdid))); },
       .confirmation = without_effect,
       .perform = [](const Arguments& given, int hdid) { set_application(given, client_uid(hdid)); },
       .turn = "secure application",
       .log_action = "修改终端安全应用策略"},
  };
}

}  // namespace consoledb::console
