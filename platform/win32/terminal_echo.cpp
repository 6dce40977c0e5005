#include "platform/terminal_echo.h"

#include <windows.h>

namespace consoledb::platform {
namespace {

bool set_echo(bool shown) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode) == 0) return false;
  return SetConsoleMode(input, shown ? mode | ENABLE_ECHO_INPUT : mode & ~DWORD{ENABLE_ECHO_INPUT}) != 0;
}

}  // namespace

TerminalEchoPause::TerminalEchoPause() : paused_(set_echo(false)) {}

TerminalEchoPause::~TerminalEchoPause() {
  if (paused_) set_echo(true);
}

}  // namespace consoledb::platform
