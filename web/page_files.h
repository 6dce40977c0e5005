#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "web/head.h"

namespace consoledb::web {

/// What the browser loads: the files that stood in the page's folder when the server started, and no other name.
class PageFiles {
 public:
  explicit PageFiles(const std::filesystem::path& folder);

  /// @return 404 where there is no such file
  [[nodiscard]] Answer find(const std::string& path) const;

 private:
  struct File {
    std::filesystem::path path;
    std::string type;
  };
  std::map<std::string, File> files_;
};

}  // namespace consoledb::web
