#pragma once

/// @file
/// Departments with all that is below them, and the walk that puts them into a tree.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "consoledb/controls.h"
#include "query/batch.h"

namespace consoledb::org {

/// A department in a walk.
struct Department {
  int id = 0;
  CString name{};                      ///< empty where the query gives numbers alone
  std::optional<std::size_t> above{};  ///< the index of the department above it, none directly below the one asked for
  /// False where the answer that it stands in broke off: then nothing below it was read.
  bool is_entered = true;
};

/// The query of most walks.
inline constexpr SqlTemplate<int> departments_below =
    "Select ID,DepName,ParentsDepID from QD_sys_DepartMent where ParentsDepID=%d";

/// Reads all departments below one, a level at a time, and gives them in display order: each before what is below it,
/// those beside one another as the server names them. In a ring each department stands once, and the one asked for
/// never. What fails is logged, and leaves out what is below the department at which it occurred.
/// @param sql gives the numbers of the departments directly below one, and perhaps their names as second column
std::vector<Department> read_departments(Connection& connection, int top, FailureLog log,
                                         SqlTemplate<int> sql = departments_below);

std::vector<int> ids_of(std::span<const Department> departments);

/// Asks for all clients of departments: rows UserName,PcName,HDID,Clientstate,IP.
Answers clients_of(Connection& connection, FailureLog log, std::span<const int> departments);

/// How a tree shows departments.
struct DepartmentItems {
  FailureLog log;
  /// Appends a department's item.
  std::function<HTREEITEM(HTREEITEM parent, const Department& department)> append;
  /// Asks for the clients of departments; none where the tree shows no clients.
  std::function<Answers(std::span<const int> departments)> clients{};
  /// Appends the clients of one department. Must not throw.
  std::function<void(HTREEITEM item, Answer& clients)> append_clients{};
};

/// Appends departments under `parent`: each with its clients and then its sub-departments. Where the control refuses
/// one, that is logged, and what would stand beside it behind it is left out.
void insert_departments(HTREEITEM parent, std::span<const Department> departments, const DepartmentItems& items);

}  // namespace consoledb::org
