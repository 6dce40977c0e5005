#pragma once

namespace consoledb::platform {

/// While it lives, what this process writes to its error stream goes nowhere, whichever thread writes it.
class ErrorStreamPause {
 public:
  ErrorStreamPause();
  ~ErrorStreamPause();
  ErrorStreamPause(const ErrorStreamPause&) = delete;
  ErrorStreamPause& operator=(const ErrorStreamPause&) = delete;

 private:
  int stream_;  ///< the error stream's, kept; negative where there is none
};

}  // namespace consoledb::platform
