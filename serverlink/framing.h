#pragma once

/// @file
/// The framing of what the system server sends: header, extension block, payload.

#include <cstddef>
#include <cstdint>
#include <string>

namespace consoledb::serverlink {

/// One message of the system server.
struct Message {
  std::uint16_t code = 0;
  std::int32_t parameter = 0;
  std::string payload;  ///< zeros where bytes did not arrive
};

/// Where a message's bytes come from: a connection, or what a test makes of one.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  enum class Outcome {
    bytes,        ///< one at least
    nothing,      ///< the other end has closed
    would_block,  ///< a source that does not wait has none yet
    failed,       ///< also after a time without bytes
    stopped,      ///< the reader is to end
  };
  /// Receives once, `size` bytes at most. @param count the number of bytes, 0 without any
  virtual Outcome receive(char* buffer, std::size_t size, std::size_t& count) = 0;

  /// Rests after a receive that gave nothing. @return bytes where the next receive may give more, else why it will not.
  virtual Outcome rest() = 0;
};

/// A payload beyond this is not read: it is no message.
inline constexpr std::int32_t payload_limit = 64 * 1024 * 1024;

enum class Reading {
  message,
  no_header,  ///< nothing was received; the last error code tells why
  stopped,
};

/// Reads one message. The header is one receive, however short; the other pieces are read on until they are whole, the
/// source fails or would block for the twelfth time in one piece. A message that is not whole then is one all the same.
/// @throws std::length_error for a declared payload beyond the limit; nothing of it was read.
Reading read_message(ByteSource& source, Message& message);

}  // namespace consoledb::serverlink
