#include "console/scope.h"

#include <map>
#include <set>

#include "console/access.h"
#include "console/border.h"
#include "console/database.h"
#include "console/named_rows.h"
#include "console/record_kinds.h"

namespace consoledb::console {
namespace {

/// The departments of a branch, as a query. A ring ends it, since each is found once.
std::string branch_query(int department) {
  return "(with recursive branch(ID) as (select " + std::to_string(department) +
         " union select D.ID from QD_sys_DepartMent D join branch on D.ParentsDepID=branch.ID) select ID from branch)";
}

}  // namespace

Failure absent(const Text& what, int number) {
  return Failure(Text{"没有{} {}", "there is no {} {}"}.with(what).with(number));
}

std::string scope_clause(const std::string& department_column) {
  const Account account = account_at_hand();
  if (account.sees_all()) return "";
  return " and " + department_column +
         " in (select DepID from QD_sys_AccountMan_Power where AccountID=" + std::to_string(account.id) + ")";
}

std::string own_clause(const std::string& account_column) {
  const Account account = account_at_hand();
  return account.sees_all() ? "" : " and " + account_column + "=" + std::to_string(account.id);
}

std::string department_clause(const std::string& department_column, int department, bool below) {
  return " and " + department_column + (below ? " in " + branch_query(department) : "=" + std::to_string(department));
}

bool is_in_branch(int department, int branch) {
  return count_rows("QD_sys_DepartMent where ID=" + std::to_string(department) + " and ID in " + branch_query(branch)) >
         0;
}

std::vector<Department> departments_in_scope(int department) {
  std::vector<Department> all;
  std::set<int> in_scope;
  int last = 0;
  for (bool more = true; more;) {
    const auto rows = find_rows(
        "ID", {"DepName", "ParentsDepID", ("1=1" + scope_clause("ID")).c_str()},
        "QD_sys_DepartMent where ID>" + std::to_string(last) + " order by ID limit " + std::to_string(most_rows));
    for (const FoundRow& row : rows) {
      last = row.key;
      all.push_back({.id = row.key, .name = shown(row.texts[0]), .parent = row.number(1)});
      if (row.number(2) != 0) in_scope.insert(row.key);
    }
    more = rows.size() == most_rows;
  }
  std::multimap<int, const Department*> below;
  for (const Department& one : all) below.emplace(one.parent, &one);

  std::vector<Department> ordered;
  std::set<int> seen;
  const auto add = [&](const Department& top) {
    std::vector<const Department*> to_add = {&top};  // the next at the end
    while (!to_add.empty()) {
      const Department& one = *to_add.back();
      to_add.pop_back();
      if (!seen.insert(one.id).second) continue;  // in a ring
      if (in_scope.contains(one.id)) ordered.push_back(one);
      const auto [begin, end] = below.equal_range(one.id);
      for (auto at = end; at != begin;) to_add.push_back((--at)->second);
    }
  };
  for (const Department& one : all) {
    if (department == 0 ? one.parent == 0 : one.id == department) add(one);
  }
  // Those that hang below none, and rings.
  for (const Department& one : all) {
    if (department == 0) add(one);
  }
  return ordered;
}

Client find_client(int hdid) {
  const auto rows = find_rows("HDID", {"if(UserName='',PcName,UserName)", "IP", "DepNameID"},
                              "QD_client_Info where HDID=" + std::to_string(hdid) + scope_clause("DepNameID"));
  if (rows.empty()) throw absent({"终端", "client"}, hdid);
  const auto& texts = rows[0].texts;
  return {.hdid = hdid, .name = shown(texts[0]), .address = shown(texts[1]), .department = rows[0].number(2)};
}

Department find_department(int id) {
  const auto rows = find_rows("ID", {"DepName", "ParentsDepID"},
                              "QD_sys_DepartMent where ID=" + std::to_string(id) + scope_clause("ID"));
  if (rows.empty()) throw absent({"部门", "department"}, id);
  const auto& texts = rows[0].texts;
  return {.id = id, .name = shown(texts[0]), .parent = rows[0].number(1)};
}

std::string find_named(const Parameter& parameter, int number) {
  switch (parameter.kind) {
    case Kind::client:
      return find_client(number).name;
    case Kind::department:
      return find_department(number).name;
    case Kind::row:
      return find_row(*parameter.rows, number);
    case Kind::record:
      return find_record(*parameter.records, number);
    default:
      return std::to_string(number);
  }
}

}  // namespace consoledb::console
