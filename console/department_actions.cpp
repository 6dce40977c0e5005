#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/scope.h"
#include "consoledb/org.h"

namespace consoledb::console {
namespace {

Parameter name_parameter() {
  return {.name = "name", .help = {"名称", "its name"}, .required = true, .lowest = 1, .highest = 255};
}

Parameter departments(bool many) {
  return {.name = "department",
          .help = {"部门编号", "the department's number"},
          .kind = Kind::department,
          .required = true,
          .many = many};
}

Parameter below() {
  return {.name = "below",
          .help = {"上级部门编号；不给则为顶层（限管理员）",
                   "the department above; at the top without one, for administrators"},
          .kind = Kind::department};
}

/// What stands at the top belongs to no department.
void require_top_right(const Arguments& given) {
  if (!given.has("below") && !account_at_hand().sees_all()) {
    refuse(Text{"只有管理员可以在顶层操作；请给 below",
                "at the top this is for administrators; name a department by below"});
  }
}

Fields present(int target) {
  const Department department = find_department(target);
  return {{"name", {"名称", "name"}, department.name},
          {"below", {"上级部门编号", "department above"}, department.parent}};
}

void make(const Arguments& given, int /*target*/) {
  require_top_right(given);
  if (new_dep(as_value(given.text("name")), given.number("below")) == 0) {
    throw Failure(Text{"未能新建部门", "the department was not created"});
  }
}

void rename(const Arguments& given, int target) { update_dep_name(target, as_value(given.text("name"))); }

void move(const Arguments& given, int target) {
  require_top_right(given);
  const int above = given.number("below");
  if (above != 0 && is_in_branch(above, target)) {
    throw Failure(Text{"部门不能移到自己或自己的下级部门之下", "a department does not go below itself"});
  }
  constexpr int is_department = 0;
  move_to_dep(above, target, is_department);
}

void erase(const Arguments& /*given*/, int target) {
  const std::string below = "QD_sys_DepartMent T where T.ParentsDepID=" + std::to_string(target);
  if (count_rows(below) != count_rows(below + scope_clause("T.ID"))) {
    throw Failure(Text{"下级部门中有不归此帐户管的，它们将不属于任何部门",
                       "departments that are not this account's stand below it, and would belong to none"});
  }
  delete_dep(target);
}

Text deletion(const Arguments& /*given*/, int target) {
  const std::string id = std::to_string(target);
  return Text{"删除部门“{}”：其 {} 台终端和 {} 个下级部门将不属于任何部门，帐户对它的权限也将删除",
              "deletes the department \"{}\": its {} clients and the {} departments below it will belong to no "
              "department, and the accounts' powers over it go"}
      .with(find_department(target).name)
      .with(count_rows("QD_client_Info where DepNameID=" + id))
      .with(count_rows("QD_sys_DepartMent where ParentsDepID=" + id));
}

}  // namespace

std::vector<Action> department_actions() {
  return {
      {.about = {.name = "new-department",
                 .title = {"新建部门", "create a department"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {name_parameter(), below()}},
       .beside = "departments",
       .perform = make,
       .log_action = "新建部门",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }},
      {.about = {.name = "rename-department",
                 .title = {"重命名部门", "rename a department"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {departments(false), name_parameter()}},
       .target = "department",
       .present = present,
       .perform = rename},
      {.about = {.name = "move-departments",
                 .title = {"移动部门", "move departments below another one"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {departments(true), below()}},
       .target = "department",
       .present = present,
       .perform = move,
       .turn = "departments",
       .log_action = "移动部门"},
      {.about = {.name = "delete-departments",
                 .title = {"删除部门", "delete departments"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {departments(true)}},
       .target = "department",
       .present = present,
       .confirmation = deletion,
       .perform = erase,
       .turn = "departments",
       .log_action = "删除部门"},
  };
}

}  // namespace consoledb::console
