#include "serverlink/heartbeat.h"

#include <atomic>

#include "consoledb/serverlink.h"
#include "serverlink/link.h"
#include "session/global_db.h"

namespace consoledb {
namespace {

std::atomic<int> connect_status = 0;

}  // namespace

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
