#pragma once

#include <cstdint>

namespace consoledb::platform {

/// A port of every address of this machine, whose arrivals are dropped. What is sent to it can cost neither memory nor
/// much time: the system keeps what its own buffers hold and drops the rest.
class Listener {
 public:
  enum class Kind { datagrams, connections };

  /// Takes the port; see `listens`.
  Listener(Kind kind, std::uint16_t port) noexcept;
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  /// False where the port is taken or cannot be had; the last error code tells why.
  [[nodiscard]] bool listens() const noexcept { return handle_ != none; }
  /// Drops what has arrived, a bounded number at once. Never waits.
  void drop_arrivals() noexcept;

 private:
  static constexpr std::intptr_t none = -1;
  static constexpr int drops_at_once = 64;

  Kind kind_;
  std::intptr_t handle_;
};

}  // namespace consoledb::platform
