#include "org/dep_count.h"

#include <array>
#include <utility>

#include "consoledb/org.h"
#include "query/batch.h"
#include "query/guard.h"

namespace consoledb {

namespace org {
namespace {

constexpr ExceptionLine line = "Console!CClientTreeCtrl::GetDepUserNum    error:%d\n";

}  // namespace

DepartmentCounter::DepartmentCounter(std::span<const int> departments) {
  std::vector<int> all;
  std::vector<int> level;
  const auto add_to_level = [&](std::span<const int> ids) {
    for (const int id : ids) {
      if (departments_.try_emplace(id).second) level.push_back(id);
    }
  };
  add_to_level(departments);
  while (!level.empty()) {
    const std::vector<int> above = std::exchange(level, {});
    all.insert(all.end(), above.begin(), above.end());
    add_to_level(read_departments_below(above));
  }
  read_clients(all);
}

std::vector<int> DepartmentCounter::read_departments_below(std::span<const int> departments) {
  std::vector<int> below;
  for (Answer& answer : query_each(aux_db(), "Console!CClientTreeCtrl::GetDepUserNum1  ",
                                   "Select ID from QD_sys_DepartMent where ParentsDepID=%d", departments, each)) {
    guarded(line, [&] {
      std::vector<int> children;
      for (const Row& row : answer) children.push_back(row.integer(0));
      if (!answer.ok()) return;
      below.insert(below.end(), children.begin(), children.end());
      departments_[departments[answer.index()]].children = std::move(children);
    });
  }
  return below;
}

void DepartmentCounter::read_clients(std::span<const int> departments) {
  for (Answer& answer :
       query_each(aux_db(), silent, "Select Clientstate from QD_client_Info where DepNameID=%d", departments, each)) {
    ClientCount& own = departments_[departments[answer.index()]].own;
    guarded(line, [&] {
      for (const Row& row : answer) {
        own.online += row.integer(0) > 0 ? 1 : 0;
        own.total += 1;
      }
      if (!answer.ok()) own = {};  // a part is not taken for the whole
    });
  }
}

ClientCount DepartmentCounter::count(int department) {
  if (const auto known = totals_.find(department); known != totals_.end()) return known->second;

  // Depth first, without recursion: departments may be nested thousands deep.
  struct Level {
    int id;
    ClientCount total;
    const std::vector<int>& children;
    std::size_t next_child = 0;
    bool in_ring = false;
  };
  std::vector<Level> path;
  const auto enter = [&](int id) {
    totals_[id] = {};  // so that a ring, or a department moved while they were read, is entered once
    const Department& entered = departments_[id];
    path.push_back({.id = id, .total = entered.own, .children = entered.children});
  };

  std::vector<int> ring;
  enter(department);
  while (true) {
    Level& level = path.back();
    if (level.next_child < level.children.size()) {
      const int child = level.children[level.next_child++];
      if (child == department) {  // the way here and back is a ring
        for (Level& member : path) member.in_ring = true;
      } else if (const auto known = totals_.find(child); known != totals_.end()) {
        level.total += known->second;
      } else {
        enter(child);
      }
      continue;
    }

    const ClientCount total = level.total;
    totals_[level.id] = total;
    if (level.in_ring) ring.push_back(level.id);
    path.pop_back();
    if (path.empty()) break;
    path.back().total += total;
  }

  // A department has one parent, so a ring met here leads through the department asked for, and each of its
  // members has the whole ring below it.
  const ClientCount whole = totals_[department];
  for (const int member : ring) totals_[member] = whole;
  return whole;
}

CString department_label(const CString& name, const ClientCount& count) {
  CString label;
  label.Format("%s(%d/%d)", name.GetString(), count.online, count.total);
  return label;
}

}  // namespace org

void get_dep_usr_num(int depId, int* online, int* total) noexcept {
  guarded(org::line, [&] {
    int& all_online = required(online);
    int& all = required(total);
    const org::ClientCount count = org::DepartmentCounter(std::array{depId}).count(depId);
    all_online += count.online;
    all += count.total;
  });
}

}  // namespace consoledb
