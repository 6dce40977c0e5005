#pragma once

#include <memory>

namespace consoledb::test {

/// A server on loopback that accepts connections and never says anything.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  [[nodiscard]] int port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A port of loopback on which nobody listens.
int closed_port();

}  // namespace consoledb::test
