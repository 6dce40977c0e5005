#include "serverlink/link.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <optional>
#include <utility>

#include "session/global_db.h"

namespace consoledb::serverlink {
namespace {

/// The link at hand. Never destroyed, since threads may outlast what is destroyed when the library unloads.
struct Holder {
  std::mutex mutex;
  std::shared_ptr<Link> link;
};

Holder& holder() noexcept {
  alignas(Holder) static std::byte storage[sizeof(Holder)];
  static Holder& instance = *new (storage) Holder;
  return instance;
}

void replace_link(std::shared_ptr<Link> link) noexcept {
  global_db.svrSocket = link != nullptr ? link->socket.handle() : platform::Socket::none;
  global_db.sendLock = link != nullptr ? link->send_lock.handle() : -1;
  {
    const std::lock_guard lock(holder().mutex);
    holder().link.swap(link);
  }
  if (link != nullptr) link->socket.shut_down();  // for those who still use it
}

/// Ends the link when the library unloads, before the session object is destroyed. Where the process ends, a thread
/// that is gone may have left the holder locked: then the system closes all.
struct AtUnload {
  ~AtUnload() {
    if (!holder().mutex.try_lock()) return;
    holder().mutex.unlock();
    replace_link(nullptr);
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

}  // namespace

Limits& limits() noexcept {
  static Limits instance;
  return instance;
}

std::shared_ptr<Link> current_link() noexcept {
  const std::lock_guard lock(holder().mutex);
  return holder().link;
}

ConnectResult connect(const CString& address, std::uint16_t port) {
  static const AtUnload at_unload;
  auto link = std::make_shared<Link>();
  replace_link(nullptr);
  link->socket = platform::Socket::stream();
  const ConnectResult result = dial(link->socket, address, port);
  replace_link(std::move(link));
  return result;
}

bool send_packet(const void* packet, std::size_t size) noexcept {
  const std::shared_ptr<Link> waited = current_link();
  if (waited == nullptr || !waited->send_lock.lock(limits().lock)) return false;
  const std::shared_ptr<Link> link = current_link();  // the console may have reconnected meanwhile
  platform::Socket::Sent sent{};
  if (link != nullptr) sent = link->socket.send(packet, size, limits().send);
  if (sent.framing_lost) link->socket.shut_down();
  waited->send_lock.unlock();
  return sent.whole;
}

}  // namespace consoledb::serverlink
