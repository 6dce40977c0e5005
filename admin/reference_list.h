#pragma once

/// @file
/// What the two reference tables of clients and registered devices have in common: security levels and responsible
/// persons.

#include "fill/list.h"

namespace consoledb::admin {

/// Adds the rows ID,name,remark of a reference table, but for the one that every installation has.
void fill_reference_list(CListCtrl& list, FailureLog log, SqlTemplate<> sql);

/// What stands in the way of deleting a row of a reference table. A look-up that fails finds nothing.
enum Usage { unused = 0, used_by_client = 1, used_by_registration = 2 };

Usage usage(int id, FailureLog log, SqlTemplate<int> by_client, SqlTemplate<int> by_registration);

}  // namespace consoledb::admin
