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
  /// Adds to an answer those of the files to write that are there.
  void add_made(console::Json& answer) const;
  /// A text in which the places of files are their names.
  [[nodiscard]] std::string with_names(std::string text) const;
  /// The same of all texts of an answer.
  void put_names(console::Json& answer) const;

 private:
  struct File {
    std::string parameter;
    std::string id;
    std::filesystem::path path;
    std::string name;  ///< as the person knows it
    bool is_made;      ///< otherwise it was uploaded
  };
  std::string place_for(const std::string& parameter, const std::string& name);

  std::vector<File> files_;
};

}  // namespace consoledb::web
