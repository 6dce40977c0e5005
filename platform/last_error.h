#pragma once

namespace consoledb::platform {

/// The calling thread's last error code: `errno`, or the Windows code.
int last_error() noexcept;
void set_last_error(int code) noexcept;

/// Keeps the last error code over a clean-up that may change it, so that a failure is logged with the code that
/// belongs to it.
class LastErrorKeeper {
 public:
  LastErrorKeeper() noexcept : code_(last_error()) {}
  ~LastErrorKeeper() { set_last_error(code_); }
  LastErrorKeeper(const LastErrorKeeper&) = delete;
  LastErrorKeeper& operator=(const LastErrorKeeper&) = delete;

 private:
  int code_;
};

}  // namespace consoledb::platform
