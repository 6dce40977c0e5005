#pragma once

#include <functional>

#include "consoledb/controls.h"
#include "query/error_log.h"

namespace consoledb::org {

/// How one kind of tree shows departments.
struct DepartmentTree {
  FailureLog log;
  ExceptionLine exception;
  /// Appends a department's item.
  std::function<HTREEITEM(HTREEITEM parent, const char* name, int id)> append;
  /// Called with a department's item before what is below it is inserted; none where the tree shows no clients.
  std::function<void(HTREEITEM item, int id)> insert_clients;
};

/// Inserts all departments below `parent_id` under `parent`, depth first: each with its clients and then its
/// sub-departments. In a ring each department is inserted once. A failure is logged and leaves out what is below the
/// department at which it occurred. @throws what the control throws outside of that.
void insert_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, const DepartmentTree& kind);

}  // namespace consoledb::org
