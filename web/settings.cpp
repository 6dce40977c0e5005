#include "web/settings.h"

#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

namespace consoledb::web {

void log(const std::string& text) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char time[sizeof "2026-01-31 12:00:00"];
  std::strftime(time, sizeof time, "%F %T", &parts);
  std::clog << (std::string(time) + " " + text + "\n") << std::flush;
}

std::string quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace consoledb::web
