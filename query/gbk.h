#pragma once

#include <string>
#include <utility>

#include "consoledb/cstring.h"

namespace consoledb {

/// Whether two bytes are one GBK character.
constexpr bool is_gbk_pair(char first, char second) noexcept {
  const auto lead = static_cast<unsigned char>(first);
  const auto trail = static_cast<unsigned char>(second);
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail != 0x7F && trail != 0xFF;
}

/// A text with each backslash doubled, so that in a statement it stands for itself where backslashes escape. The second
/// byte of a character is no backslash, whatever its value.
inline CString doubled_backslashes(const CString& text) {
  std::string doubled;
  for (const char* at = text.GetString(); *at != '\0'; ++at) {
    doubled += *at;
    if (is_gbk_pair(at[0], at[1])) {
      doubled += *++at;
    } else if (*at == '\\') {
      doubled += '\\';
    }
  }
  return CString(std::move(doubled));
}

/// Whether the last character of a text is a backslash.
inline bool ends_in_backslash(const CString& text) {
  bool ends = false;
  for (const char* at = text.GetString(); *at != '\0'; ++at) {
    const bool pair = is_gbk_pair(at[0], at[1]);
    ends = !pair && *at == '\\';
    if (pair) ++at;
  }
  return ends;
}

}  // namespace consoledb
