#pragma once

#include "ui/memory/check_list.h"
#include "ui/memory/combo.h"
#include "ui/memory/fields.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::test {

/// The controls without windows.
struct MemoryControls {
  ui::MemoryTree tree;
  ui::MemoryList list{{"编号", "名称", "时间"}};
  ui::MemoryCheckList check_list;
  ui::MemoryCombo combo;
  ui::MemoryButton button;
  ui::MemoryDateTime date;
  ui::MemoryIPAddress address;
};

}  // namespace consoledb::test
