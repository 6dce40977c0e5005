#include "platform/terminal_echo.h"

#include <termios.h>
#include <unistd.h>

namespace consoledb::platform {
namespace {

bool set_echo(bool shown) {
  termios settings;
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return false;
  if (shown) {
    settings.c_lflag |= ECHO;
  } else {
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  }
  return tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings) == 0;
}

}  // namespace

TerminalEchoPause::TerminalEchoPause() : paused_(set_echo(false)) {}

TerminalEchoPause::~TerminalEchoPause() {
  if (paused_) set_echo(true);
}

}  // namespace consoledb::platform
