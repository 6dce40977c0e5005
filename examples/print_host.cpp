// A host without windows: prints the departments at the top with their counts.
// It runs in a directory with a QDSet.ini, such as build/sandbox/console.

#include <consoledb/consoledb.h>

#include <iostream>

#include "ui/memory/tree.h"  // or your own class derived from consoledb::CTreeCtrl
#include "ui/text.h"

using namespace consoledb;

int main() {
  init_database_server(nullptr, "My console");
  if (connect_batabase_server(get_database_ip(), get_database_account(), get_database_password(),
                              get_database_svr_port()) == 0) {
    std::cerr << "No connection; ConsoleError.txt tells why.\n";
    return 1;
  }
  get_global_initdb()->accountType = 1;  // sees every department

  ui::MemoryTree tree;
  clienttree_insert_dep(&tree, nullptr, 0, label_with_address, 0);
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    std::cout << ui::to_utf8(tree.GetItemText(item)) << '\n';
  }
}
