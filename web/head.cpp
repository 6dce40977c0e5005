#include "web/head.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <nlohmann/json.hpp>
#include <string_view>

#include "web/names.h"

namespace consoledb::web {
namespace {

std::string_view trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

Answer failure(unsigned status, const std::string& english, const std::string& chinese) {
  return {.status = status, .body = nlohmann::json{{"failure", chinese + " / " + english}}.dump()};
}

std::optional<Answer> Gate::refusal(const Head& head) const {
  // Whatever name leads here by a trick of name resolution is not one of ours.
  const std::string host = lower(head.host);
  if (std::ranges::find(settings_.names, host) == settings_.names.end()) {
    return failure(403, "this server is not known by that name", "服务器不以此名称提供服务");
  }
  const bool from_elsewhere = !head.fetch_site.empty() && head.fetch_site != "same-origin" && head.fetch_site != "none";
  if (head.path().starts_with("/api/") && from_elsewhere) {
    return failure(403, "the request comes from another site", "请求来自其他网站");
  }
  if (head.is_post() && lower(head.origin) != (is_encrypted(head) ? "https://" : "http://") + host) {
    return failure(403, "the request comes from another site", "请求来自其他网站");
  }
  if (head.method != "GET" && !head.is_post()) return failure(405, "GET and POST alone", "只支持 GET 和 POST");
  return std::nullopt;
}

std::string Gate::address_of(const Head& head) const {
  if (settings_.proxy.empty() || head.peer != settings_.proxy) return head.peer;
  const std::string_view all = head.forwarded_for;  // the proxy adds what it saw at the end
  boost::system::error_code none;
  const auto last = boost::asio::ip::make_address(trimmed(all.substr(all.rfind(',') + 1)), none);
  return none ? head.peer : text_of(last);
}

bool Gate::is_encrypted(const Head& head) const {
  return head.encrypted ||
         (!settings_.proxy.empty() && head.peer == settings_.proxy && head.forwarded_proto == "https");
}

std::string Gate::session_of(const Head& head) const {
  const std::string name = cookie_name() + "=";
  std::string found;
  std::string_view rest = head.cookies;
  while (!rest.empty()) {
    const std::string_view one = trimmed(rest.substr(0, rest.find(';')));
    if (one.starts_with(name)) {
      if (!found.empty()) return "";
      found = one.substr(name.size());
    }
    rest.remove_prefix(
        std::min(rest.size(), rest.find(';') == std::string_view::npos ? rest.size() : rest.find(';') + 1));
  }
  return found;
}

std::string Gate::cookie_of(const Head& head, const std::string& session) const {
  return cookie_name() + "=" + session + "; Path=/; HttpOnly; SameSite=Strict" +
         (session.empty() ? "; Max-Age=0" : "") + (is_encrypted(head) ? "; Secure" : "");
}

}  // namespace consoledb::web
