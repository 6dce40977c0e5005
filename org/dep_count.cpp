#include "org/dep_count.h"

#include <algorithm>

#include "consoledb/org.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {


namespace org {

DepartmentCounter::Department DepartmentCounter::read(int department) {
  Department read;
  guarded("Console!CClientTreeCtrl::GetDepUserNum    error:%d\n", [&] {
    Rows rows = query(aux_db(), silent, "Select Clientstate from QD_client_Info where DepNameID=%d", department);
    for (const Row& row : rows) {
      read.own.online += row.integer(0) > 0 ? 1 : 0;
      read.own.total += 1;
    }
    if (!rows.ok()) read.own = {};
  });
  guarded("Console!CClientTreeCtrl::GetDepUserNum    error:%d\n", [&] {
    auto children = column(aux_db(), "Console!CClientTreeCtrl::GetDepUserNum1  ",
                                    "Select ID from QD_sys_DepartMent where ParentsDepID=%d", department);
    if (children) read.children = *std::move(children);
  });
  return read;
}

ClientCount DepartmentCounter::count(int department) {
  if (const auto known = totals_.find(department); known != totals_.end()) return known->second;

  // Depth first, without recursion: departments may be nested thousands deep.
  struct Level {
    int id;
    Department department;
    std::size_t next_child = 0;
    bool in_ring = false;
  };
  std::vector<Level> path;
  const auto enter = [&](int id) {
    totals_[id] = {};  // so that a ring, or a department moved during the walk, is entered once
    path.push_back({.id = id, .department = read(id)});
  };

  std::vector<int> ring;
  enter(department);
  while (true) {
    Level& level = path.back();
    if (level.next_child < level.department.children.size()) {
      const int child = level.department.children[level.next_child++];
      if (child == department) {  // the way here and back is a ring
        for (Level& member : path) member.in_ring = true;
      } else if (const auto known = totals_.find(child); known != totals_.end()) {
        level.department.own += known->second;
      } else {
        enter(child);
      }
      continue;
    }

    const ClientCount total = level.department.own;
    totals_[level.id] = total;
    if (level.in_ring) ring.push_back(level.id);
    path.pop_back();
    if (path.empty()) break;
    path.back().department.own += total;
  }

  // A department has one parent, so a ring met here leads through the department asked for, and each of its
  // members has the whole ring below it.
  const ClientCount whole = totals_[department];
  for (const int member : ring) totals_[member] = whole;
  return whole;
}

}  // namespace org

void get_dep_usr_num(int depId, int* online, int* total) noexcept {
  guarded("Console!CClientTreeCtrl::GetDepUserNum    error:%d\n", [&] {
    int& all_online = required(online);
    int& all = required(total);
    const org::ClientCount count = org::DepartmentCounter().count(depId);
    all_online += count.online;
    all += count.total;
  });
}

}  // namespace consoledb
