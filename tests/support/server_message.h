#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "consoledb/packet.h"

namespace consoledb::test {

/// What the system server puts before a payload of the given length: header and extension block.
inline std::string message_head(std::uint32_t code, std::int32_t parameter, std::int32_t length) {
  std::string head(sizeof(PacketHeader) + sizeof(MessageExtension), '\xee');
  std::memcpy(head.data(), &code, sizeof code);
  std::memcpy(head.data() + offsetof(PacketHeader, parameter), &parameter, sizeof parameter);
  std::memcpy(head.data() + sizeof(PacketHeader) + offsetof(MessageExtension, payloadLength), &length, sizeof length);
  return head;
}

inline std::string message(std::uint32_t code, std::int32_t parameter, const std::string& payload) {
  return message_head(code, parameter, static_cast<std::int32_t>(payload.size())) + payload;
}

}  // namespace consoledb::test
