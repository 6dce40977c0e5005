#pragma once

#include <string>
#include <string_view>

namespace consoledb::platform {

/// GBK to UTF-8; a byte that begins no character becomes U+FFFD.
std::string gbk_to_utf8(std::string_view gbk);
/// UTF-8 to GBK; a character that GBK lacks becomes "?".
std::string utf8_to_gbk(std::string_view utf8);

}  // namespace consoledb::platform
