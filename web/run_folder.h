#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace consoledb::web {

/// Random, in hexadecimal digits: nobody guesses it.
std::string random_name(std::size_t bytes);

/// The server's folder, in which each session has one of its own. A server that was killed leaves its contents, which
/// the next one removes.
class RunFolders {
 public:
  /// Takes the folder for this process alone. @throws std::runtime_error where another server has it
  explicit RunFolders(std::filesystem::path folder);
  RunFolders(const RunFolders&) = delete;
  RunFolders& operator=(const RunFolders&) = delete;
  ~RunFolders();

  [[nodiscard]] const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int lock_ = -1;
};

/// A session's folder: the settings file, the error log, what was uploaded (in/ID/NAME) and what was made
/// (out/ID/NAME).
class RunFolder {
 public:
  /// @throws std::filesystem::filesystem_error
  RunFolder(const std::filesystem::path& all, const std::filesystem::path& settings_file);
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return folder_; }
  /// Where an upload is to be written; its folder's name is the upload's ID.
  std::filesystem::path new_upload(const std::string& name);
  /// The file that was made under an ID.
  [[nodiscard]] std::optional<std::filesystem::path> made(const std::string& id) const;
  /// Removes what is older than ten minutes, and of the rest the oldest beyond five of each kind.
  void remove_old() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace consoledb::web
