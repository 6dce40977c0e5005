#pragma once

/// @file
/// The header that begins every packet on the link to the system server, in either direction.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace consoledb {

/// The packet header, as it stands in memory and on the wire. What is called the caller's is passed through as the
/// caller sets it.
struct PacketHeader {
  std::uint16_t command = 0;               ///< what the packet is; 1000: heartbeat
  std::uint8_t callersAfterCommand[2]{};   ///< the caller's
  std::int32_t parameter = 0;              ///< the command's value
  std::uint16_t payloadLength = 0;         ///< bytes that follow the header in a packet to the server, 968 at most
  std::uint8_t callersAfterLength[22]{};   ///< the caller's
  std::int64_t sessionTag = 0;             ///< in a heartbeat: the time of the logon, as in DatabaseSession
  std::uint8_t callersAfterTag[8]{};       ///< the caller's
  std::uint32_t checksum = 0;              ///< parameter + command + payloadLength, unsigned; SendDatatoServer sets it
  std::uint8_t callersAfterChecksum[4]{};  ///< the caller's
};

static_assert(std::endian::native == std::endian::little,
              "the link's numbers are little-endian and PacketHeader holds them as they are on the wire");
static_assert(sizeof(PacketHeader) == 56);
static_assert(offsetof(PacketHeader, command) == 0 && offsetof(PacketHeader, parameter) == 4 &&
              offsetof(PacketHeader, payloadLength) == 8 && offsetof(PacketHeader, callersAfterLength) == 10 &&
              offsetof(PacketHeader, sessionTag) == 32 && offsetof(PacketHeader, callersAfterTag) == 40 &&
              offsetof(PacketHeader, checksum) == 48 && offsetof(PacketHeader, callersAfterChecksum) == 52);

}  // namespace consoledb
