/// @file
/// Fails where the path of a file beside this program is not told whole.

#include <iostream>

#include "platform/paths.h"

int main() {
  const std::string path = consoledb::platform::path_beside_program("hc.xlt");
  std::cout << path << '\n';
  const std::string folder = CONSOLEDB_TEST_FOLDER;
  return path.ends_with(folder + "/hc.xlt") || path.ends_with(folder + "\\hc.xlt") ? 0 : 1;
}
