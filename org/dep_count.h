#pragma once

#include <unordered_map>
#include <vector>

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
/// asked for once, however many departments above it need its number. Works on the auxiliary connection.
class DepartmentCounter {
 public:
  /// Never fails: what cannot be read is logged and counts as nothing.
  ClientCount count(int department);

 private:
  struct Department {
    ClientCount own;
    std::vector<int> children;
  };

  static Department read(int department);

  std::unordered_map<int, ClientCount> totals_;
};

}  // namespace consoledb::org
