#include "platform/profile_text.h"

#include <algorithm>
#include <cstdint>

namespace consoledb::platform {
namespace {

constexpr std::string_view blanks = " \t\v\f\x1a";
constexpr std::string_view line_ends = "\r\n";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view left, std::string_view right) {
  return std::ranges::equal(trimmed(left), trimmed(right), {}, lower, lower);
}

/// The name in a section header, none where the line is no header.
std::optional<std::string_view> section_name(std::string_view line) {
  if (!line.starts_with('[')) return std::nullopt;
  const std::size_t end = line.rfind(']');
  if (end == std::string_view::npos) return std::nullopt;
  return line.substr(1, end - 1);
}

/// Where a key stands in a text, or where it would have to be put. All parts are views of the text.
struct Place {
  std::optional<std::string_view> key_line;     ///< the key's line, without outer blanks
  std::optional<std::string_view> section_end;  ///< an empty view behind the section's last line that has text
};

Place find_place(std::string_view text, std::string_view section, std::string_view key) {
  Place place;
  bool inside = false;
  std::size_t at = text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of(line_ends, at), text.size());
    const std::string_view line = trimmed(text.substr(at, end - at));
    at = end + 1;
    if (line.empty()) continue;

    if (const auto name = section_name(line)) {
      if (inside) return place;
      inside = same_name(*name, section);
    } else if (inside && !line.starts_with(';') && same_name(line.substr(0, line.find('=')), key)) {
      place.key_line = line;
      return place;
    }
    if (inside) place.section_end = line.substr(line.size());
  }
  return place;
}

/// A key line's value with its outer blanks dropped; behind the line where it has no "=".
std::string_view value_of(std::string_view line) {
  const std::size_t equals = line.find('=');
  return equals == std::string_view::npos ? line.substr(line.size()) : trimmed(line.substr(equals + 1));
}

}  // namespace

std::optional<std::string_view> find_profile_value(std::string_view text, std::string_view section,
                                                   std::string_view key) {
  const Place place = find_place(text, section, key);
  if (!place.key_line || place.key_line->find('=') == std::string_view::npos) return std::nullopt;
  std::string_view value = value_of(*place.key_line);
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string set_profile_value(std::string text, std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::size_t first_end = text.find_first_of(line_ends);
  const bool bare_feeds = first_end != std::string::npos && text.compare(first_end, 2, "\r\n") != 0;
  const std::string line_end = bare_feeds ? "\n" : "\r\n";
  const Place place = find_place(text, section, key);
  const auto offset = [&](std::string_view part) { return static_cast<std::size_t>(part.data() - text.data()); };

  if (place.key_line) {
    const bool has_value = place.key_line->find('=') != std::string_view::npos;
    const std::string_view old = value_of(*place.key_line);
    return text.replace(offset(old), old.size(), (has_value ? "" : "=") + std::string(value));
  }

  const std::string entry = std::string(key) + "=" + std::string(value);
  if (place.section_end) return text.insert(offset(*place.section_end), line_end + entry);

  if (!text.empty() && line_ends.find(text.back()) == std::string_view::npos) text += line_end;
  return text + "[" + std::string(section) + "]" + line_end + entry + line_end;
}

int profile_integer(std::string_view value) {
  bool negative = false;
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) {
    negative = value[0] == '-';
    value.remove_prefix(1);
  }
  std::uint32_t base = 10;
  if (value.starts_with("0x")) base = 16;
  if (value.starts_with("0o")) base = 8;
  if (value.starts_with("0b")) base = 2;
  if (base != 10) value.remove_prefix(2);

  std::uint32_t number = 0;
  for (const char c : value) {
    std::uint32_t digit = base;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    if (lower(c) >= 'a' && lower(c) <= 'f') digit = static_cast<std::uint32_t>(lower(c) - 'a' + 10);
    if (digit >= base) break;
    number = number * base + digit;
  }
  return static_cast<int>(negative ? 0U - number : number);
}

}  // namespace consoledb::platform
