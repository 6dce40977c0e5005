#pragma once

#include <string>

namespace consoledb::console {

/// A lock of the database server: one console at a time has that of a name. The server frees it where the connection
/// ends.
class ServerLock {
 public:
  /// Waits for it, not for ever. @throws Failure where another console keeps it
  explicit ServerLock(const std::string& name);
  ~ServerLock();
  ServerLock(const ServerLock&) = delete;
  ServerLock& operator=(const ServerLock&) = delete;

 private:
  std::string name_;  ///< as the server knows it, in quotes
};

}  // namespace consoledb::console
