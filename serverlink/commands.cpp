#include <array>
#include <cstring>

#include "consoledb/serverlink.h"
#include "serverlink/link.h"

namespace consoledb {

int SendDatatoServer(PacketHeader* header, const void* payload, std::uint32_t length) noexcept {
  if (header == nullptr) return 0;
  header->checksum = static_cast<std::uint32_t>(header->parameter) + header->command + header->payloadLength;

  const std::size_t given = payload != nullptr ? length : 0;
  if (header->payloadLength > command_payload_limit || given > command_payload_limit) return 0;
  std::array<char, sizeof *header + command_payload_limit> buffer{};
  std::memcpy(buffer.data(), header, sizeof *header);
  if (given != 0) std::memcpy(buffer.data() + sizeof *header, payload, given);
  return serverlink::send_packet(buffer.data(), sizeof *header + header->payloadLength) ? 1 : 0;
}

}  // namespace consoledb
