#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace consoledb::platform {

class StopSignal;

/// Makes the system's sockets usable; needed once before anything that uses the network.
void start_sockets() noexcept;

/// Ends a connection at once, whosever it is; the socket stays to be closed by its owner.
void shut_down(std::intptr_t socket) noexcept;

/// Waits until there are bytes to receive at a socket, whosever it is (or its end, or its failure), or for a time, or
/// until the stop signal is raised. @return whether there are.
bool await_bytes(std::intptr_t socket, int milliseconds, const StopSignal& stop) noexcept;

/// What a receive came to.
enum class Receipt {
  data,
  closed,  ///< by the peer, or shut down here
  timed_out,
  would_block,  ///< a socket that does not block has nothing yet
  stopped,      ///< the stop signal is raised
  failed,       ///< the last error code tells why
};

/// A TCP socket over IPv4, owned. It is not inherited by child processes, and a peer that has gone never raises a
/// signal. One thread may send, another receive, and a third shut it down; all other use is one thread's.
class Socket {
 public:
  /// No socket: everything fails.
  Socket() noexcept = default;
  /// A new socket, none where the system has none to give.
  static Socket stream() noexcept;
  ~Socket() { close(); }
  Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, none)), blocks_(other.blocks_) {}
  Socket& operator=(Socket&& other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(blocks_, other.blocks_);
    return *this;
  }

  static constexpr std::intptr_t none = -1;
  [[nodiscard]] std::intptr_t handle() const noexcept { return handle_; }

  /// Connects within a time, or until the stop signal (if any) is raised. A socket that could not be connected is
  /// replaced by a new one, so that it does not connect later.
  bool connect(std::uint32_t address, std::uint16_t port, int milliseconds, const StopSignal* stop = nullptr) noexcept;
  /// Lets small packets go at once.
  bool switch_off_send_delay() const noexcept;
  /// Sets how long the system's own receive call waits.
  bool set_receive_time_out(int milliseconds) const noexcept;
  /// A new socket blocks: its receives wait. Nobody else uses it meanwhile.
  bool set_blocking(bool blocks) noexcept;

  struct Sent {
    bool whole;
    bool framing_lost;  ///< a part may have been sent, or it took too long
  };
  /// Sends all bytes within a time, or until the stop signal (if any) is raised.
  Sent send(const void* bytes, std::size_t size, int milliseconds, const StopSignal* stop = nullptr) const noexcept;

  /// Receives what is there, waiting for it within a time, or until the stop signal (if any) is raised.
  /// @param count the number of bytes received, 0 without data
  Receipt receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds,
                  const StopSignal* stop = nullptr) const noexcept;

  /// Ends the connection at once in both directions. A wait that has begun ends with it, or in its own time.
  void shut_down() const noexcept;
  void close() noexcept;

 private:
  explicit Socket(std::intptr_t handle) noexcept : handle_(handle) {}

  std::intptr_t handle_ = none;
  bool blocks_ = true;
};

}  // namespace consoledb::platform
