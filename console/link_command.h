#pragma once

#include <optional>
#include <string>

#include "console/desktop.h"

namespace consoledb::console {

/// A file that is fetched from the system server; both values go into the request as they are.
struct BackedUpFile {
  int first = 0;
  int second = 0;
  std::string path;  ///< where it is written, UTF-8
};

/// Connects to the system server (its address in dotted form), tells on the standard output what it sends for a time,
/// fetches a file where one is wanted, and stops. @throws Failure
void watch_link(const std::string& address, int seconds, const std::optional<BackedUpFile>& file,
                ConsoleDesktop& desktop);

}  // namespace consoledb::console
