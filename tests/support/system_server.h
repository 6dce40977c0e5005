#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace consoledb::test {

/// How long a test waits for what must come.
inline constexpr int patience_milliseconds = 10'000;

/// One console's connection, as the system server sees it. The test does what the server does, step by step; a server
/// that stalls is one that is not asked for anything.
class ServerSide {
 public:
  struct State;
  explicit ServerSide(std::unique_ptr<State> state);
  ~ServerSide();
  ServerSide(ServerSide&&) noexcept;
  ServerSide& operator=(ServerSide&&) noexcept;

  /// The next bytes; fewer where the console closes or nothing more comes.
  std::string read(std::size_t size);
  /// All up to the console's end of the connection. @throws std::runtime_error where that does not come.
  std::string read_to_end();
  void send(std::string_view bytes);
  void close();
  /// Closes without a farewell, as a server that crashes.
  void reset();

 private:
  std::unique_ptr<State> state_;
};

/// Sends a datagram of 1,000 bytes to a port of this machine.
void send_datagram(int port);

/// A system server on a loopback address of its own, which completes connections by itself.
class SystemServer {
 public:
  static constexpr int command_port = 8008;

  /// @param receive_buffer bytes that the system takes in while nobody reads, 0: its own choice
  /// @param backlog how many connections wait to be accepted, less than one: any number
  explicit SystemServer(int port = command_port, int receive_buffer = 0, int backlog = 0);
  ~SystemServer();

  /// In dotted form.
  [[nodiscard]] const std::string& address() const;
  /// The next console. @throws std::runtime_error where none comes.
  ServerSide accept();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace consoledb::test
