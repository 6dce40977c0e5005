#include "platform/encoding.h"

#include <windows.h>

#include <algorithm>

namespace consoledb::platform {
namespace {

constexpr UINT gbk = 936;

/// Converts one character from one code page to another. @return an empty text where it cannot be converted.
std::string convert_character(std::string_view character, UINT from, UINT to) {
  wchar_t wide[2];
  const int wide_length =
      MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, character.data(), static_cast<int>(character.size()), wide, 2);
  char converted[4];
  BOOL replaced = FALSE;
  BOOL* const tells_replacement = to == CP_UTF8 ? nullptr : &replaced;
  const DWORD flags = to == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int length =
      WideCharToMultiByte(to, flags, wide, wide_length, converted, sizeof converted, nullptr, tells_replacement);
  return {converted, replaced ? 0 : static_cast<std::size_t>(length)};
}

std::size_t gbk_length(char lead) { return static_cast<unsigned char>(lead) > 0x80 ? 2 : 1; }

std::size_t utf8_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

std::string convert(std::string_view input, std::size_t (*length_of)(char), UINT from, UINT to,
                    std::string_view replacement) {
  std::string output;
  while (!input.empty()) {
    const std::size_t length = std::min(length_of(input[0]), input.size());
    const std::string converted = convert_character(input.substr(0, length), from, to);
    output += converted.empty() ? replacement : converted;
    input.remove_prefix(converted.empty() ? 1 : length);
    while (converted.empty() && from == CP_UTF8 && !input.empty() && (input[0] & 0xC0) == 0x80) input.remove_prefix(1);
  }
  return output;
}

}  // namespace

std::string gbk_to_utf8(std::string_view text) { return convert(text, gbk_length, gbk, CP_UTF8, "\xEF\xBF\xBD"); }
std::string utf8_to_gbk(std::string_view text) { return convert(text, utf8_length, CP_UTF8, gbk, "?"); }

}  // namespace consoledb::platform
