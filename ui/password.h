#pragma once

#include <string>

namespace consoledb::ui {

/// Asks for a password on the terminal, without showing what is typed. @return the line, empty at the input's end.
std::string ask_password(const std::string& prompt);

}  // namespace consoledb::ui
