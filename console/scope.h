#pragma once

/// @file
/// Which departments, clients and records the account may see, in one place. An administrator sees all; any other
/// account the departments that it has power over, each without those below it, and their clients.

#include <string>
#include <vector>

#include "console/parameter.h"

namespace consoledb::console {

/// The further condition of a query: that a column, which holds a department's number, is in the scope. Empty where the
/// account sees everything.
std::string scope_clause(const std::string& department_column);

/// The further condition that a column, which holds an account's number, is the account's own.
std::string own_clause(const std::string& account_column);

struct Client {
  int hdid = 0;
  std::string name;  ///< its user's, or the computer's
  std::string address;
  int department = 0;
};

struct Department {
  int id = 0;
  std::string name{};
  int parent = 0;  ///< 0 at the top
};

/// The departments in the scope, each before those below it, as the trees show them: all, or with a department that one
/// and those below it.
std::vector<Department> departments_in_scope(int department = 0);

/// "There is no …": not there, or outside the scope.
Failure absent(const Text& what, int number);

/// Look up what is named, in the scope. @throws Failure ("there is no …") where it is not there or outside
Client find_client(int hdid);
Department find_department(int id);

/// As above, for whatever a parameter names. @return its name, for people
std::string find_named(const Parameter& parameter, int number);

/// The further condition that a column is the department, or with `below` the department or one below it.
std::string department_clause(const std::string& department_column, int department, bool below);

/// Whether a department is another one or stands somewhere below it, whatever the scope.
bool is_in_branch(int department, int branch);

}  // namespace consoledb::console
