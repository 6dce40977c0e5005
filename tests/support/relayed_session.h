#pragma once

#include <optional>

#include "tests/support/export_test.h"
#include "tests/support/relay.h"

namespace consoledb::test {

/// Stands before the session that leads over it, and is gone after it.
class RelayOfSession {
 protected:
  Relay& relay() { return *relay_; }
  int open_relay() { return relay_.emplace(get_database_svr_port()).port(); }

 private:
  std::optional<Relay> relay_;
};

/// A session whose links to the server lead over a relay.
class RelayedSession : protected RelayOfSession, public ExportTest {
 protected:
  RelayedSession() : ExportTest([this] { return open_relay(); }) {}
};

}  // namespace consoledb::test
