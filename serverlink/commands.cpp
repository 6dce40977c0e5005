#include "serverlink/commands.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "consoledb/serverlink.h"
#include "platform/socket.h"
#include "serverlink/link.h"
#include "session/global_db.h"

namespace consoledb {
namespace {

std::atomic<int> connect_status = 0;

}  // namespace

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

int get_connect_status() noexcept { return connect_status; }

void serverlink::send_heartbeat(const platform::StopSignal& stop) noexcept {
  PacketHeader header;
  header.command = heartbeat_command;
  header.sessionTag = std::atomic_ref(global_db.logonTime).load();  // the console may log on anew meanwhile
  const bool sent = send_packet(&header, sizeof header, &stop);
  if (!stop.raised()) connect_status = sent ? 1 : 0;
}

void serverlink::send_heartbeats(const platform::StopSignal& stop) noexcept {
  constexpr int interval_milliseconds = 5'000;
  while (!stop.raised()) {
    send_heartbeat(stop);
    stop.wait(interval_milliseconds);
  }
}

}  // namespace consoledb
