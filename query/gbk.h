#pragma once

namespace consoledb {

/// Whether two bytes are one GBK character.
constexpr bool is_gbk_pair(char first, char second) noexcept {
  const auto lead = static_cast<unsigned char>(first);
  const auto trail = static_cast<unsigned char>(second);
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail != 0x7F && trail != 0xFF;
}

}  // namespace consoledb
