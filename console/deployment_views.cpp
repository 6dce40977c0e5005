#include "console/catalogue.h"
#include "console/deployment.h"
#include "console/secure_application.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

/// Categories and policies have one image in the module's tree, and numbers of their own.
Tree policy_tree(int uid) {
  constexpr int category = 0;
  constexpr int policy = 1;
  ui::MemoryTree tree;
  CSecPolicyFormView_InitPolicyTree(&tree, uid);
  Tree taken =
      tree_of(tree, {{category, "category", {"分类", "category"}}, {policy, "policy", {"策略", "policy"}}}, true);
  for (Tree::Item& item : taken.items) {
    item.image = item.depth == 0 ? category : policy;
    if (item.depth == 0 && item.id != 0) item.checked.reset();  // a category is not deployed, but for the last
  }
  return taken;
}

void show_deployment(const ViewRequest& request, Page& page) {
  const DeploymentTarget target = deployment_target(request.given, CSecPolicyFormView_IsInherit);
  page.fields = target.fields;
  page.fields.push_back(
      {"has_key", {"部门有密钥", "the department has a key"}, has_key(target.uid, target.is_department)});
  if (target.in_force != 0) page.tree = policy_tree(target.in_force);
}

void show_application(const ViewRequest& request, Page& page) {
  const DeploymentTarget target = deployment_target(request.given, CSecAppFormView_IsInherit);
  page.fields = target.fields;
  if (target.in_force == 0) return;
  const Fields settings = application_fields(read_application(target.in_force));
  page.fields.insert(page.fields.end(), settings.begin(), settings.end());
}

}  // namespace

std::vector<View> deployment_views() {
  return {
      {.about = {.name = "deployment",
                 .title = {"部门或终端的加密策略", "the encryption policies of a department or client"},
                 .module = Right::encryption,
                 .parameters = deployment_target_parameters()},
       .fill = show_deployment},
      {.about = {.name = "secure-application",
                 .title = {"部门或终端的安全应用策略", "the secure-application switches of a department or client"},
                 .module = Right::encryption,
                 .parameters = deployment_target_parameters()},
       .fill = show_application},
  };
}

}  // namespace consoledb::console
