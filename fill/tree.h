#pragma once

#include "consoledb/controls.h"

namespace consoledb {

/// Appends an item and sets its data. @throws std::runtime_error where the control refuses it.
HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image, int data);
/// Appends an item whose data stays 0.
HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image);

}  // namespace consoledb
