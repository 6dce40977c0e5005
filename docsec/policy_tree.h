#pragma once

/// @file
/// Encryption policies as trees show them: categories at the top, and below each its policies, all with one image.

#include <span>
#include <vector>

#include "consoledb/controls.h"
#include "query/error_log.h"

namespace consoledb::docsec {

/// An item, and the ID that is its data.
struct Entry {
  HTREEITEM item;
  int id;
};

/// Appends an item at the top.
HTREEITEM append_category(CTreeCtrl& tree, const char* name, int id);
/// Appends all categories. What fails is logged. @return those that stand.
std::vector<Entry> append_categories(CTreeCtrl& tree, FailureLog log) noexcept;
/// Appends the policies of each category, which are read many categories at a time. What fails is logged, and ends the
/// policies of its category alone. @return those that stand.
std::vector<Entry> append_policies(CTreeCtrl& tree, std::span<const Entry> categories, FailureLog log);

}  // namespace consoledb::docsec
