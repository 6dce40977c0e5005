#include "serverlink/framing.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "consoledb/packet.h"

namespace consoledb::serverlink {
namespace {

using Outcome = ByteSource::Outcome;

constexpr std::size_t extension_size = 1116;
constexpr std::size_t payload_length_offset = 16;
constexpr int blocked_receives_limit = 11;

/// Reads one piece. @return false where the reader is to end; else the piece holds what has arrived.
bool read_piece(ByteSource& source, char* piece, std::size_t size) {
  int blocked_receives = 0;
  std::size_t arrived = 0;
  while (arrived < size) {
    std::size_t count = 0;
    Outcome outcome = source.receive(piece + arrived, size - arrived, count);
    if (outcome == Outcome::nothing) outcome = source.rest();
    if (outcome == Outcome::would_block && ++blocked_receives <= blocked_receives_limit) continue;
    if (outcome != Outcome::bytes) return outcome != Outcome::stopped;
    arrived += count;
  }
  return true;
}

}  // namespace

Reading read_message(ByteSource& source, Message& message) {
  std::array<char, sizeof(PacketHeader)> header_bytes{};
  std::size_t count = 0;
  const Outcome outcome = source.receive(header_bytes.data(), header_bytes.size(), count);
  if (outcome == Outcome::stopped) return Reading::stopped;
  if (outcome != Outcome::bytes && outcome != Outcome::nothing) return Reading::no_header;
  PacketHeader header;
  std::memcpy(&header, header_bytes.data(), sizeof header);

  std::array<char, extension_size> extension{};
  if (!read_piece(source, extension.data(), extension.size())) return Reading::stopped;
  std::int32_t length = 0;
  std::memcpy(&length, extension.data() + payload_length_offset, sizeof length);
  if (length > payload_limit) throw std::length_error("a message's payload");

  message.code = header.command;
  message.parameter = header.parameter;
  message.payload.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
  return read_piece(source, message.payload.data(), message.payload.size()) ? Reading::message : Reading::stopped;
}

}  // namespace consoledb::serverlink
