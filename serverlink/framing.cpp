#include "serverlink/framing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "consoledb/packet.h"
#include "platform/local_time.h"

namespace consoledb::serverlink {
namespace {

using platform::Receipt;

constexpr int blocked_receives_limit = 11;

bool is_over(Receipt receipt) noexcept { return receipt == Receipt::closed || receipt == Receipt::stopped; }

/// Reads one piece, of which some bytes may have arrived. @param time gives how long the next receive may wait
/// @return closed or stopped where the message has ended with it; else the piece holds what has arrived.
Receipt read_piece(ByteSource& source, char* piece, std::size_t size, std::size_t arrived, auto time) {
  int blocked_receives = 0;
  while (arrived < size) {
    std::size_t count = 0;
    const Receipt receipt = source.receive(piece + arrived, size - arrived, count, time());
    arrived += count;
    if (receipt == Receipt::would_block && ++blocked_receives <= blocked_receives_limit) continue;
    if (receipt != Receipt::data) return receipt;
  }
  return Receipt::data;
}

/// @return what the first receive came to, closed or stopped where one came later.
Receipt read_header(ByteSource& source, PacketHeader& header) {
  char* const bytes = reinterpret_cast<char*>(&header);
  std::size_t arrived = 0;
  const Receipt first = source.receive(bytes, sizeof header, arrived, receive_milliseconds);
  if (first != Receipt::data) return first;
  const std::int64_t end = platform::steady_milliseconds() + receive_milliseconds;
  const Receipt rest = read_piece(source, bytes, sizeof header, arrived, [end] {
    return static_cast<int>(std::max<std::int64_t>(end - platform::steady_milliseconds(), 0));
  });
  return is_over(rest) ? rest : first;
}

}  // namespace

Receipt read_message(ByteSource& source, Message& message) {
  const auto time = [] { return receive_milliseconds; };
  PacketHeader header;
  const Receipt read = read_header(source, header);
  if (read != Receipt::data) return read;

  MessageExtension extension;
  const Receipt extended = read_piece(source, reinterpret_cast<char*>(&extension), sizeof extension, 0, time);
  if (is_over(extended)) return extended;
  if (extension.payloadLength > payload_limit) throw std::length_error("a message's payload");

  message.code = header.command;
  message.parameter = header.parameter;
  message.payload.assign(static_cast<std::size_t>(std::max(extension.payloadLength, 0)), '\0');
  const Receipt paid = read_piece(source, message.payload.data(), message.payload.size(), 0, time);
  return is_over(paid) ? paid : Receipt::data;
}

}  // namespace consoledb::serverlink
