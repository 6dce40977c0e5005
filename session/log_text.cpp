#include "session/log_text.h"

#include <algorithm>

namespace consoledb {
namespace {

/// The offset behind the characters of `set` that begin at `at`.
std::size_t skip(std::string_view text, std::size_t at, std::string_view set) {
  const std::size_t end = text.find_first_not_of(set, at);
  return end == std::string_view::npos ? text.size() : end;
}

constexpr std::string_view digits = "0123456789*";

}  // namespace

std::string without_conversions(std::string_view text) {
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t percent = std::min(text.find('%', at), text.size());
    result += text.substr(at, percent - at);
    if (percent == text.size()) break;
    if (text.substr(percent, 2) == "%%") {
      result += '%';
      at = percent + 2;
      continue;
    }
    std::size_t end = skip(text, skip(text, percent + 1, "-+ #0"), digits);
    if (end < text.size() && text[end] == '.') end = skip(text, end + 1, digits);
    end = skip(text, end, "hlLqjzt");
    if (end == text.size()) {
      result += text.substr(percent);
      break;
    }
    const char letter = text[end];
    const bool whole = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    if (!whole) result += text.substr(percent, end - percent);
    at = whole ? end + 1 : end;
  }
  return result;
}

}  // namespace consoledb
