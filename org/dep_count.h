#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "consoledb/cstring.h"

namespace consoledb::org {

struct ClientCount {
  int online = 0;
  int total = 0;

  ClientCount& operator+=(const ClientCount& more) {
    online += more.online;
    total += more.total;
    return *this;
  }
};

/// Counts the clients of departments, each with all departments below it. Lives during one call: a department is
/// asked for once, however many departments above it need its number.
class DepartmentCounter {
 public:
  /// Reads these departments and all below them, a level at a time, on the auxiliary connection. Never fails: what
  /// cannot be read is logged and counts as nothing.
  explicit DepartmentCounter(std::span<const int> departments);

  /// @param department one of those that were read
  ClientCount count(int department);

 private:
  struct Department {
    ClientCount own;
    std::vector<int> children;
  };

  std::vector<int> read_departments_below(std::span<const int> departments);
  void read_clients(std::span<const int> departments);

  std::unordered_map<int, Department> departments_;
  std::unordered_map<int, ClientCount> totals_;
};

/// "name(online/total)".
CString department_label(const CString& name, const ClientCount& count);

}  // namespace consoledb::org
