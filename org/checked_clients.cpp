#include "org/checked_clients.h"

#include <unordered_set>

#include "consoledb/tree_walk.h"

namespace consoledb::org {

std::vector<int> checked_clients(const CTreeCtrl& tree, HTREEITEM above) {
  constexpr std::intptr_t last_department = 1000;
  std::vector<int> clients;
  std::unordered_set<int> met;
  walk_tree(tree, above != nullptr ? tree.GetChildItem(above) : tree.GetRootItem(), [&](HTREEITEM item, auto) {
    const std::intptr_t number = tree.GetItemData(item);
    if (number > last_department && tree.GetCheck(item)) {
      const int hdid = static_cast<int>(number);
      if (met.insert(hdid).second) clients.push_back(hdid);
    }
    return false;
  });
  return clients;
}

}  // namespace consoledb::org
