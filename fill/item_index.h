#pragma once

/// @file
/// Finding tree items by their data. Items are looked through in display order, depth first; of several items with
/// the same data the first counts.

#include <unordered_map>

#include "consoledb/controls.h"

namespace consoledb {

/// The items of a whole tree by their data, each found in constant time.
class ItemIndex {
 public:
  explicit ItemIndex(const CTreeCtrl& tree);
  /// @return null where there is none.
  [[nodiscard]] HTREEITEM find(int data) const;

 private:
  std::unordered_map<std::intptr_t, HTREEITEM> items_;
};

}  // namespace consoledb
