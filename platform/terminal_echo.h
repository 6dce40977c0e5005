#pragma once

namespace consoledb::platform {

/// While it lives, what is typed at the standard input's terminal is not shown. Without a terminal it does nothing.
class TerminalEchoPause {
 public:
  TerminalEchoPause();
  ~TerminalEchoPause();
  TerminalEchoPause(const TerminalEchoPause&) = delete;
  TerminalEchoPause& operator=(const TerminalEchoPause&) = delete;

 private:
  bool paused_ = false;
};

}  // namespace consoledb::platform
