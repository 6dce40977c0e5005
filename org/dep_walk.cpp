#include "org/dep_walk.h"

#include <unordered_set>

#include "query/guard.h"

namespace consoledb::org {
namespace {

/// Departments as they are read, level by level.
struct ReadDepartment {
  Department department;
  std::vector<std::size_t> below{};
};

/// Reads the departments directly below each of one level. @return where the next level begins.
void read_level(std::vector<ReadDepartment>& read, std::span<const std::size_t> level, std::unordered_set<int>& met,
                Connection& connection, FailureLog log, SqlTemplate<int> sql) {
  std::vector<int> ids;
  for (const std::size_t at : level) ids.push_back(read[at].department.id);
  for (Answer& answer : query_each(connection, log, sql, ids, each)) {
    const std::size_t above = level[answer.index()];
    bool whole = false;
    const std::size_t first = read.size();
    guarded(log, [&] {
      for (const Row& row : answer) {
        const int id = row.integer(0);
        if (!met.insert(id).second) continue;
        read[above].below.push_back(read.size());
        read.push_back({.department = {.id = id, .name = row.column_count() > 1 ? row.text(1) : "", .above = above}});
      }
      whole = answer.ok();
    });
    for (std::size_t at = first; at < read.size(); ++at) read[at].department.is_entered = whole;
  }
}

}  // namespace

std::vector<Department> read_departments(Connection& connection, int top, FailureLog log, SqlTemplate<int> sql) {
  std::vector<ReadDepartment> read{{.department = {.id = top}}};
  std::unordered_set<int> met{top};
  for (std::vector<std::size_t> level{0}; !level.empty();) {
    const std::size_t first = read.size();
    read_level(read, level, met, connection, log, sql);
    level.clear();
    for (std::size_t at = first; at < read.size(); ++at) {
      if (read[at].department.is_entered) level.push_back(at);
    }
  }

  // In display order, without recursion: departments may be nested thousands deep.
  std::vector<Department> departments;
  departments.reserve(read.size() - 1);
  std::vector<std::size_t> pending(read[0].below.rbegin(), read[0].below.rend());
  std::vector<std::size_t> place(read.size());
  while (!pending.empty()) {
    const std::size_t at = pending.back();
    pending.pop_back();
    ReadDepartment& next = read[at];
    const std::size_t above = *next.department.above;
    place[at] = departments.size();
    next.department.above = above == 0 ? std::nullopt : std::optional(place[above]);
    departments.push_back(std::move(next.department));
    pending.insert(pending.end(), next.below.rbegin(), next.below.rend());
  }
  return departments;
}

std::vector<int> ids_of(std::span<const Department> departments) {
  std::vector<int> ids;
  for (const Department& department : departments) ids.push_back(department.id);
  return ids;
}

Answers clients_of(Connection& connection, FailureLog log, std::span<const int> departments) {
  return query_each(connection, log,
                    "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=%d", departments,
                    each);
}

void insert_departments(HTREEITEM parent, std::span<const Department> departments, const DepartmentItems& items) {
  std::vector<HTREEITEM> shown(departments.size(), nullptr);
  // Below which a department was refused, the one asked for behind all others.
  std::vector<bool> ended(departments.size() + 1);

  const auto append = [&](std::size_t at) {
    const Department& department = departments[at];
    const std::size_t above = department.above.value_or(departments.size());
    const HTREEITEM under = department.above ? shown[above] : parent;
    if (ended[above] || (department.above && under == nullptr)) return;
    ended[above] = true;  // unless it goes well
    guarded(items.log, [&] {
      shown[at] = items.append(under, department);
      ended[above] = false;
    });
  };

  if (!items.clients) {
    for (std::size_t at = 0; at < departments.size(); ++at) append(at);
    return;
  }
  std::vector<int> entered;
  for (const Department& department : departments) {
    if (department.is_entered) entered.push_back(department.id);
  }
  Answers answers = items.clients(entered);
  auto answer = answers.begin();
  for (std::size_t at = 0; at < departments.size(); ++at) {
    append(at);
    if (!departments[at].is_entered) continue;
    if (shown[at] != nullptr) items.append_clients(shown[at], *answer);
    ++answer;
  }
}

}  // namespace consoledb::org
