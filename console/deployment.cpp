#include "console/deployment.h"

#include "console/border.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/scope.h"
#include "consoledb/docsec.h"

namespace consoledb::console {

Parameters deployment_target_parameters() {
  return {{.name = "department", .help = {"部门编号", "a department, by its number"}, .kind = Kind::department},
          {.name = "client", .help = {"终端编号", "a client, by its number"}, .kind = Kind::client}};
}

DeploymentTarget deployment_target(const Arguments& given, int (*has_own)(int hdid) noexcept) {
  if (given.has("department") == given.has("client")) {
    wrong(Text{"请给出 department 和 client 之一", "name either a department or a client"});
  }
  if (given.has("department")) {
    const int id = department_uid(given.number("department"));
    return {.is_department = true,
            .uid = id,
            .in_force = id,
            .fields = {{"department", {"部门", "department"}, find_department(id).name}}};
  }
  const Client client = find_client(client_uid(given.number("client")));
  DeploymentTarget target = {
      .uid = client.hdid, .in_force = client.hdid, .fields = {{"client", {"终端", "client"}, client.name}}};
  const auto department =
      find_rows("ID", {"DepName"}, "QD_sys_DepartMent where ID=" + std::to_string(client.department));
  if (!department.empty()) {
    target.fields.push_back({"department", {"部门", "department"}, shown(department[0].texts[0])});
  }
  const bool own = has_own(client.hdid) != 0;
  if (!own) target.in_force = client.department != 0 ? department_uid(client.department) : 0;
  const Text none = {"无：终端不属于任何部门", "none: it is in no department"};
  const Text inherited = {"部门的", "its department's"};
  target.fields.push_back({"in_force",
                           {"生效的", "in force"},
                           own                    ? Text{"自己的", "its own"}
                           : target.in_force != 0 ? inherited
                                                  : none});
  return target;
}

bool has_key(int uid, bool is_department) {
  const int department = is_department ? uid : find_client(uid).department;
  return CSecPolicyFormView_IsDepHaveKey(uid, is_department ? 1 : 0) != 0 &&
         count_rows("SEC_KEY_USE U join SEC_KEY K on K.ID=U.KeyID where U.DEPID=" + std::to_string(department)) > 0;
}

}  // namespace consoledb::console
