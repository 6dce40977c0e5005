#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "web/settings.h"

namespace consoledb::web {

/// What stands before a request's body. A header that is given twice is as one that is wrong; of what proxies forward
/// the last one holds.
struct Head {
  std::string method;
  std::string target;
  std::string host;
  std::string origin;
  std::string cookies;
  std::string token;
  std::string content_type;
  std::string fetch_site;       ///< Sec-Fetch-Site
  std::string forwarded_for;    ///< X-Forwarded-For
  std::string forwarded_proto;  ///< X-Forwarded-Proto
  std::string peer;             ///< the address of the connection's other end
  bool encrypted = false;       ///< the connection is

  [[nodiscard]] bool is_post() const { return method == "POST"; }
  /// The target without what stands behind "?".
  [[nodiscard]] std::string path() const { return target.substr(0, target.find('?')); }
};

/// What is answered.
struct Answer {
  unsigned status = 200;
  std::string body = "{}";
  std::string type = "application/json";
  std::string cookie{};                         ///< to be set
  int retry_after = 0;                          ///< seconds
  std::optional<std::filesystem::path> file{};  ///< in place of the body
};

/// A failure in both languages, since nobody has told yet which one is read.
Answer failure(unsigned status, const std::string& english, const std::string& chinese);

/// Who is served: whoever names this server as it is configured, from a page of its own.
class Gate {
 public:
  explicit Gate(const Settings& settings) : settings_(settings) {}

  /// Why the request is not looked at.
  [[nodiscard]] std::optional<Answer> refusal(const Head& head) const;
  /// Where the browser is: behind the proxy that is named, what it says; otherwise the connection's other end.
  [[nodiscard]] std::string address_of(const Head& head) const;
  /// The session that the browser's cookie names; empty where it has none.
  [[nodiscard]] std::string session_of(const Head& head) const;
  /// The header that gives it to the browser; with an empty one the browser forgets it.
  [[nodiscard]] std::string cookie_of(const Head& head, const std::string& session) const;

 private:
  [[nodiscard]] bool is_encrypted(const Head& head) const;
  [[nodiscard]] std::string cookie_name() const { return "consoledb_" + std::to_string(settings_.port); }

  const Settings& settings_;
};

}  // namespace consoledb::web
