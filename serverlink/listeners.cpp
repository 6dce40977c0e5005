#include "serverlink/listeners.h"

#include <atomic>

#include "consoledb/session.h"
#include "platform/last_error.h"
#include "platform/listener.h"

namespace consoledb::serverlink {
namespace {

/// Between two looks at what has arrived: whatever is sent, there are few of them.
constexpr int rest_milliseconds = 100;

void drop_until(const platform::StopSignal& stop, platform::Listener& listener) noexcept {
  while (!stop.wait(rest_milliseconds)) {
    if (listener.listens()) listener.drop_arrivals();
  }
}

}  // namespace

void drop_datagrams(std::uint16_t port, const platform::StopSignal& stop) noexcept {
  static std::atomic<bool> told = false;
  platform::Listener listener(platform::Listener::Kind::datagrams, port);
  if (!listener.listens() && !told.exchange(true))
    WriteLog("Console!start_recv_thread  UDP port %d error:%d\n", port, platform::last_error());
  drop_until(stop, listener);
}

void drop_connections(std::uint16_t port, const platform::StopSignal& stop) noexcept {
  static std::atomic<bool> told = false;
  platform::Listener listener(platform::Listener::Kind::connections, port);
  if (!listener.listens() && !told.exchange(true))
    WriteLog("Console!start_recv_thread  TCP port %d error:%d\n", port, platform::last_error());
  drop_until(stop, listener);
}

}  // namespace consoledb::serverlink
