#pragma once

#include <filesystem>

#include "console/json.h"

namespace consoledb::web {

/// What a request gave for parameters, with paths in place of files: an upload's ID becomes where it stands (in/ID/), a
/// name of a file to write becomes a place of its own (out/ID/).
class GivenFiles {
 public:
  /// @throws console::Failure where it is not of the form of parameters, or names an upload that is not there
  console::Given take(const console::Json& asked, const console::Parameters& parameters);
  /// Those of the files to write that are there.
  [[nodiscard]] console::Json made() const;
  [[nodiscard]] bool are_any() const { return !files_.empty(); }

 private:
  struct File {
    std::string parameter;
    std::string id;
    std::filesystem::path path;
  };
  std::string place_for(const std::string& parameter, const std::string& name);

  std::vector<File> files_;
};

}  // namespace consoledb::web
