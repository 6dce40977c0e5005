#pragma once

#include <vector>

#include "consoledb/controls.h"

namespace consoledb::org {

/// The numbers of the clients that are checked below an item (null: in the whole tree), each once, in display order.
/// Items are told by their numbers alone: those of departments stay at or below 1000, those of clients lie above.
std::vector<int> checked_clients(const CTreeCtrl& tree, HTREEITEM above);

}  // namespace consoledb::org
