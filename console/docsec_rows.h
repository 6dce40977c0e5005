#pragma once

/// @file
/// What people name by a number in document security, and the numbers that departments and clients share there.

#include <span>

#include "console/named_rows.h"

namespace consoledb::console {

extern const NamedRows key_rows;
extern const NamedRows encryption_policy_rows;
extern const NamedRows policy_category_rows;
extern const NamedRows template_rows;
extern const NamedRows backup_rows;

/// Requests of one kind. Each kind counts its own.
struct RequestKind {
  std::string name;
  Text title;
  int code;           ///< the module's
  std::string table;  ///< its key is BegID
  std::string step_table;
  NamedRows rows;
};
std::span<const RequestKind> request_kinds();

/// Something is deployed to departments and to clients by their numbers, which stand in one column: up to 1000 it is a
/// department, above a client. @throws Failure where the number would be taken for the other
int department_uid(int id);
int client_uid(int hdid);

}  // namespace consoledb::console
