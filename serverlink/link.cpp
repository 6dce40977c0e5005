#include "serverlink/link.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/host_address.h"
#include "platform/never_destroyed.h"
#include "platform/owned_lock.h"
#include "query/guard.h"
#include "serverlink/framing.h"
#include "session/global_db.h"

namespace consoledb::serverlink {
namespace {

/// The link at hand. The lock is one that a thread cannot take with it when it is ended by force.
struct Holder {
  platform::OwnedLock lock;
  std::shared_ptr<Link> link;
};

Holder& holder() {
  static const platform::NeverDestroyed<Holder> instance;
  return *instance;
}

/// The console's thread only: the lock of all links, from the first connect on.
std::shared_ptr<platform::NamedMutex>& send_lock() noexcept {
  static std::shared_ptr<platform::NamedMutex> instance;
  return instance;
}

void replace_link(std::shared_ptr<Link> link) {
  const std::intptr_t socket = link != nullptr ? link->socket.handle() : platform::Socket::none;
  const std::intptr_t send_lock = link != nullptr ? link->send_lock->handle() : -1;
  {
    const platform::Holding holding(holder().lock);
    holder().link.swap(link);
  }
  global_db.svrSocket = socket;
  global_db.sendLock = send_lock;
  if (link != nullptr) link->socket.shut_down();  // for those who still use it
}

/// Ends the link when the library unloads, before the session object is destroyed.
struct AtUnload {
  ~AtUnload() {
    guarded_silently(false, [] {
      replace_link(nullptr);
      return true;
    });
  }
};

ConnectResult dial(platform::Socket& socket, const CString& address, std::uint16_t port) noexcept {
  if (address.IsEmpty() || static_cast<std::int16_t>(port) <= 0) return ConnectResult::refused;
  const std::optional<std::uint32_t> number = platform::parse_address(address.GetString());
  if (!number || !socket.connect(*number, port, limits().connect)) return ConnectResult::failed;
  if (!socket.switch_off_send_delay()) return ConnectResult::refused;
  socket.set_receive_time_out(receive_milliseconds);
  return ConnectResult::connected;
}

/// Under the send lock.
bool send_packet(Link& link, const void* packet, std::size_t size, const platform::StopSignal* stop) noexcept {
  using Sent = platform::Socket::Sent;
  const bool was_cut = std::exchange(link.is_sending, true);
  const Sent sent =
      was_cut ? Sent{.whole = false, .framing_lost = true} : link.socket.send(packet, size, limits().send, stop);
  if (sent.framing_lost) link.socket.shut_down();
  link.is_sending = false;
  return sent.whole;
}

}  // namespace

Limits& limits() noexcept {
  static Limits instance;
  return instance;
}

std::shared_ptr<Link> current_link() noexcept {
  return guarded_silently(std::shared_ptr<Link>(), [] {
    const platform::Holding holding(holder().lock);
    return holder().link;
  });
}

ConnectResult connect(const CString& address, std::uint16_t port) {
  if (send_lock() == nullptr) send_lock() = std::make_shared<platform::NamedMutex>("SendData");
  static const AtUnload at_unload;
  auto link = std::make_shared<Link>();
  link->send_lock = send_lock();
  replace_link(nullptr);
  link->socket = platform::Socket::stream();
  const ConnectResult result = dial(link->socket, address, port);
  replace_link(std::move(link));
  return result;
}

bool send_packet(const void* packet, std::size_t size, const platform::StopSignal* stop) noexcept {
  const std::shared_ptr<Link> waited = current_link();
  if (waited == nullptr || !waited->send_lock->lock(limits().lock, stop)) return false;
  const std::shared_ptr<Link> link = current_link();  // the console may have reconnected meanwhile
  const bool sent = link != nullptr && send_packet(*link, packet, size, stop);
  waited->send_lock->unlock();
  return sent;
}

}  // namespace consoledb::serverlink
