#pragma once

/// @file
/// Files of statements that the module exports and runs again. It runs whatever such a file holds, so a file passes
/// here first.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "consoledb/cstring.h"

namespace consoledb::console {

/// The statements for a row: one deletes what stands in its place, one inserts it. In both a "%d" is the place of an
/// integer, a "%s" that of a text, which stands between quotes; the first value of both is the same.
struct StatementPair {
  const char* deletion;
  const char* insertion;
};

/// Two lines of a file that have passed: what they insert.
struct ScriptRow {
  int line;                         ///< of the insertion, from 1 on
  std::size_t pair;                 ///< which of the pairs
  std::vector<std::string> values;  ///< of the insertion, GBK

  [[nodiscard]] int number(std::size_t place) const;
};

/// Why a file is not taken: its first bad line. @throws Failure
[[noreturn]] void refuse_line(int line);

/// A copy of a file that holds such pairs and nothing else. What was checked is what runs, whoever has the file itself.
class ScriptFile {
 public:
  /// Takes rows in the file's order, many at a time. It refuses the first that it does not accept.
  using Accept = std::function<void(std::span<const ScriptRow> rows)>;

  /// Reads a line at a time, and none that is longer than a statement can be. @param path in UTF-8
  /// @throws Failure where the file cannot be read, or of its first bad line; nothing is left of the copy then
  ScriptFile(const std::string& path, std::span<const StatementPair> pairs, const Accept& accept);
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  ~ScriptFile();

  /// The copy, as the module takes a path. @throws Failure where GBK lacks one of its characters
  [[nodiscard]] CString path() const;
  /// Gives each statement in order.
  void for_each(const std::function<void(const CString& statement)>& run) const;

 private:
  void copy(const std::string& path, std::span<const StatementPair> pairs, const Accept& accept) const;
  [[nodiscard]] std::filesystem::path file() const;

  std::filesystem::path folder_;  ///< of its own, so that nobody else puts a file there
};

}  // namespace consoledb::console
