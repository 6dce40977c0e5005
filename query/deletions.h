#pragma once

#include "query/query.h"

namespace consoledb {

/// One statement that deletes by an ID, and the line under which its failure is logged.
template <class Id>
struct Deletion {
  StatementLine line;
  SqlTemplate<Id> sql;
};

/// Runs all of them, in their order; one that fails is logged and the others run.
template <class Id, std::size_t count>
void delete_in_order(const Deletion<Id> (&deletions)[count], Id id) noexcept {
  for (const Deletion<Id>& deletion : deletions) execute(deletion.line, deletion.sql, id);
}

}  // namespace consoledb
