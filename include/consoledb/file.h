#pragma once

/// @file
/// The file object that exports write to. A host that opens a file for an export derives from it.

namespace consoledb {

/// A file that its host has opened for writing, and that the host closes.
class CFile {
 public:
  virtual ~CFile() = default;
  /// Writes `count` bytes behind those that were written before. It throws where they cannot be written: the export
  /// then ends at once.
  virtual void Write(const void* bytes, unsigned count) = 0;
};

}  // namespace consoledb
