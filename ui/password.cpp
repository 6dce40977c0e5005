#include "ui/password.h"

#include <iostream>

#include "platform/terminal_echo.h"

namespace consoledb::ui {

std::string ask_password(const std::string& prompt) {
  std::cerr << prompt << std::flush;
  std::string password;
  {
    const platform::TerminalEchoPause pause;
    std::getline(std::cin, password);
  }
  std::cerr << '\n';
  return password;
}

}  // namespace consoledb::ui
