#pragma once

#include <string>

#include "console/link_desktop.h"

namespace consoledb::console {

/// A file that the system server keeps; both values go into the request as they are.
struct BackedUpFile {
  int first = 0;
  int second = 0;
  std::string path;  ///< where it is written, UTF-8
};

/// Fetches it, and tells the progress on the standard output. @throws Failure where it is not fetched whole
void fetch(const BackedUpFile& file, LinkDesktop& desktop);

}  // namespace consoledb::console
