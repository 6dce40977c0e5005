#pragma once

/// @file
/// The organisation as most views show it: departments and clients by their names, with one image each, whatever the
/// account may see and whether a client is online.

#include "consoledb/controls.h"
#include "query/error_log.h"

namespace consoledb::org {

/// A label mode that shows clients by their names alone, as every mode does but label_with_address.
inline constexpr int names_alone = 0;

/// Which log lines a tree's failures have.
struct PlainTree {
  FailureLog departments;
  FailureLog clients;
};

/// Appends the departments below one with all that is below them, each with its clients first.
/// @param label_mode names_alone or label_with_address
void insert_plain_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, int label_mode,
                              const PlainTree& kind) noexcept;
/// Appends the departments alone.
void insert_plain_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, FailureLog log) noexcept;
/// Appends the clients of one department.
void insert_plain_clients(CTreeCtrl* tree, HTREEITEM parent, int department, int label_mode, FailureLog log) noexcept;

}  // namespace consoledb::org
