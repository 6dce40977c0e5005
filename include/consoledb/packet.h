#pragma once

/// @file
/// What stands on the wire between a console and the system server: the packets of the link, and a transfer's request.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace consoledb {

/// The header that begins every packet on the link, in either direction, as it stands in memory and on the wire. What
/// is called the caller's is passed through as the caller sets it.
struct PacketHeader {
  std::uint16_t command = 0;               ///< what the packet is; 1000: heartbeat
  std::uint8_t callersAfterCommand[2]{};   ///< the caller's
  std::int32_t parameter = 0;              ///< the command's value
  std::uint16_t payloadLength = 0;         ///< bytes that follow the header in a packet to the server
  std::uint8_t callersAfterLength[22]{};   ///< the caller's
  std::int64_t sessionTag = 0;             ///< in a heartbeat: the time of the logon, as in DatabaseSession
  std::uint8_t callersAfterTag[8]{};       ///< the caller's
  std::uint32_t checksum = 0;              ///< parameter + command + payloadLength, unsigned; SendDatatoServer sets it
  std::uint8_t callersAfterChecksum[4]{};  ///< the caller's
};

/// The most that follows the header in a packet to the server.
inline constexpr std::size_t command_payload_limit = 968;

/// The command of a heartbeat.
inline constexpr std::uint16_t heartbeat_command = 1000;

/// What stands between the header and the payload of a message, a packet from the server.
struct MessageExtension {
  std::uint8_t unusedBeforeLength[16]{};   ///< not interpreted
  std::int32_t payloadLength = 0;          ///< bytes that follow; a negative number means none
  std::uint8_t unusedAfterLength[1096]{};  ///< not interpreted
};

/// What a console sends to have a backed-up file.
struct BackupRequest {
  std::int32_t values[2]{};   ///< which file, as console and server have agreed
  std::uint8_t zeros[132]{};  ///< not interpreted; zeros
};

static_assert(std::endian::native == std::endian::little,
              "numbers are little-endian, and stand in these structures as they are on the wire");
static_assert(sizeof(PacketHeader) == 56);
static_assert(offsetof(PacketHeader, command) == 0 && offsetof(PacketHeader, parameter) == 4 &&
              offsetof(PacketHeader, payloadLength) == 8 && offsetof(PacketHeader, callersAfterLength) == 10 &&
              offsetof(PacketHeader, sessionTag) == 32 && offsetof(PacketHeader, callersAfterTag) == 40 &&
              offsetof(PacketHeader, checksum) == 48 && offsetof(PacketHeader, callersAfterChecksum) == 52);
static_assert(sizeof(MessageExtension) == 1116 && offsetof(MessageExtension, payloadLength) == 16);
static_assert(sizeof(BackupRequest) == 140 && offsetof(BackupRequest, values) == 0);

}  // namespace consoledb
