#pragma once

#include <cstdint>

namespace consoledb::session {

/// The integer at the start of a text, 0 where there is none: blanks, a sign, decimal digits. The result has 32
/// bits on every system; what passes them wraps, so 3221225472 reads as -1073741824.
constexpr std::int32_t to_int32(const char* text) noexcept {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  std::uint32_t number = 0;
  for (; *text >= '0' && *text <= '9'; ++text) number = number * 10 + static_cast<std::uint32_t>(*text - '0');
  return static_cast<std::int32_t>(negative ? 0U - number : number);
}

}  // namespace consoledb::session
