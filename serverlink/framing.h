#pragma once

/// @file
/// The framing of what the system server sends: header, extension block, payload.

#include <cstdint>
#include <string>

#include "serverlink/byte_source.h"

namespace consoledb::serverlink {

/// One message of the system server.
struct Message {
  std::uint16_t code = 0;
  std::int32_t parameter = 0;
  std::string payload;  ///< zeros where bytes did not arrive
};

/// A receive waits this long for its first byte, and the rest of a header as long in all.
inline constexpr int receive_milliseconds = 2'000;

/// A payload beyond this is not read: it is no message.
inline constexpr std::int32_t payload_limit = 64 * 1024 * 1024;

/// Reads one message. Each piece is read on until it is whole, the source fails or takes too long, or would block for
/// the twelfth time in one piece. A message of which a part has arrived then is one all the same, zeros for the rest.
/// @return data: a message; closed or stopped: none, and what had come of it is dropped; else what the first receive
/// came to.
/// @throws std::length_error for a declared payload beyond the limit; nothing of it was read.
platform::Receipt read_message(ByteSource& source, Message& message);

}  // namespace consoledb::serverlink
