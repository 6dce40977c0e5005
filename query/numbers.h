#pragma once

#include <cstdint>

namespace consoledb {

/// Reads the integer at the start of a text: blanks, a sign, decimal digits. It has 32 bits on every system; what
/// passes them wraps, so 3221225472 reads as -1073741824.
/// @return where it ends; null where there is none (`number` becomes 0 then).
constexpr const char* read_int32(const char* text, std::int32_t& number) noexcept {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  const char* const digits = text;
  std::uint32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + static_cast<std::uint32_t>(*text - '0');
  number = static_cast<std::int32_t>(negative ? 0U - value : value);
  return text != digits ? text : nullptr;
}

/// The integer at the start of a text as read_int32 reads it, 0 where there is none.
constexpr std::int32_t to_int32(const char* text) noexcept {
  std::int32_t number = 0;
  read_int32(text, number);
  return number;
}

}  // namespace consoledb
