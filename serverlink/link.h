#pragma once

/// @file
/// The connection to the system server, which the console's thread, the heartbeat and the receiver share.

#include <cstdint>
#include <memory>

#include "consoledb/cstring.h"
#include "platform/named_mutex.h"
#include "platform/socket.h"

namespace consoledb::serverlink {

inline constexpr std::uint16_t server_port = 8008;

/// How long the link waits for others, in milliseconds.
struct Limits {
  int connect = 5'000;
  int lock = 10'000;  ///< for the send lock: longer than any of its holders may take for a send
  int send = 5'000;
  int stop = 1'000;  ///< for the end of each thread
};

/// Tests shorten them, before there are threads.
Limits& limits() noexcept;

/// One connection. It is closed when its last user lets it go, so that no user meets another file or connection
/// behind the same handle.
struct Link {
  std::shared_ptr<platform::NamedMutex> send_lock;  ///< "SendData", held for the send of each packet on any link
  platform::Socket socket;
  bool is_sending = false;  ///< true without the send lock only where a thread was ended by force in its send
};

/// The link at hand, null before the first connect and while one is made. From any thread; what uses the link holds
/// the pointer for as long, and asks anew before the next packet.
std::shared_ptr<Link> current_link() noexcept;

enum class ConnectResult {
  connected,
  failed,   ///< the address is none, or nobody answers there in time
  refused,  ///< the arguments are empty, or the socket cannot be set up
};

/// Ends the link at hand and makes the next one, which stands there unconnected where this fails. The handles of the
/// session object are those of the link at hand. The console's thread only.
ConnectResult connect(const CString& address, std::uint16_t port);

/// Sends one whole packet under the send lock, from any thread. @param stop ends its waits, null where nothing does
/// @return whether it was sent. A link on which it was not sent whole in time is shut down.
bool send_packet(const void* packet, std::size_t size, const platform::StopSignal* stop = nullptr) noexcept;

}  // namespace consoledb::serverlink
