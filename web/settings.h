#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace consoledb::web {

struct Settings {
  std::string address = "127.0.0.1";
  std::uint16_t port = 8080;       ///< 0: any that is free
  std::vector<std::string> names;  ///< what a browser may send as Host, such as console.example:8443
  std::string certificate;         ///< with a key: TLS
  std::string key;
  std::string proxy;                ///< the address whose forwarded addresses are believed; empty: none
  std::filesystem::path workplace;  ///< where QDSet.ini is
  std::filesystem::path page;       ///< what the browser loads
  std::filesystem::path worker;     ///< the program of the workers
  std::chrono::seconds idle = std::chrono::minutes(30);
  std::chrono::seconds check = std::chrono::minutes(1);  ///< how often accounts are compared with those at logon
  std::size_t sessions = 60;  ///< at most: each holds two connections to the database, which allows 151
};

/// Writes a line on the error stream, with the time.
void log(const std::string& text);

/// A text from outside for the log: quoted, and nothing in it acts on a terminal.
std::string quoted(const std::string& text);

}  // namespace consoledb::web
