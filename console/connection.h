#pragma once

#include <ios>
#include <stdexcept>
#include <string>

namespace consoledb::console {

/// A failure in words for the user; it ends the command.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Opens the session with the settings of the working directory. With an account's name (UTF-8), logs on as it: its
/// password is that of the environment variable CONSOLEDB_PASSWORD, or asked for on the terminal. Without one, every
/// department is seen. @throws Failure
void connect(const std::string& account);

/// What was added to the error log since this object was made. Exports that fill controls tell their failures
/// nowhere else.
class ErrorLogWatch {
 public:
  /// @throws Failure where the log cannot be written.
  ErrorLogWatch();
  /// The new lines in UTF-8, empty where nothing failed.
  [[nodiscard]] std::string news() const;

 private:
  std::streamoff start_;
};

}  // namespace consoledb::console
