#include "org/dep_walk.h"

#include <unordered_set>
#include <vector>

#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb::org {


namespace {

/// A department that stands in the tree and whose clients and sub-departments are still to be inserted.
struct PendingDepartment {
  HTREEITEM item;
  int id;
};

/// Inserts the direct sub-departments of one department, except those that the walk has met already.
std::vector<PendingDepartment> insert_sub_departments(const PendingDepartment& above, const DepartmentTree& kind,
                                                      std::unordered_set<int>& met) {
  std::vector<PendingDepartment> inserted;
  Rows rows = query(main_db(), kind.log,
                    "Select ID,DepName,ParentsDepID from QD_sys_DepartMent where ParentsDepID=%d", above.id);
  for (const Row& row : rows) {
    const int id = row.integer(0);
    if (!met.insert(id).second) continue;
    inserted.push_back({kind.append(above.item, row.text(1), id), id});
  }
  if (!rows.ok()) inserted.clear();
  return inserted;
}

}  // namespace

void insert_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, const DepartmentTree& kind) {
  const RedrawPause pause(required(tree));
  std::unordered_set<int> met{parent_id};

  // A stack of what is still to be done instead of recursion: departments may be nested thousands deep.
  std::vector<PendingDepartment> pending;
  const auto descend = [&](const PendingDepartment& above) {
    guarded(kind.exception, [&] {
      const auto inserted = insert_sub_departments(above, kind, met);
      pending.insert(pending.end(), inserted.rbegin(), inserted.rend());
    });
  };
  descend({parent, parent_id});
  while (!pending.empty()) {
    const PendingDepartment next = pending.back();
    pending.pop_back();
    if (kind.insert_clients) kind.insert_clients(next.item, next.id);
    descend(next);
  }
}

}  // namespace consoledb::org
