#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "consoledb/serverlink.h"
#include "tests/support/system_server.h"
#include "tests/support/world.h"

namespace consoledb::test {

/// A world with a system server; no link yet.
template <class World>
class LinkWorld : public World {
 protected:
  LinkWorld() { init_database_server(nullptr, ""); }

  ServerSide connected(SystemServer& other) {
    if (connect_system_svr(CString(other.address())) != 1) throw std::runtime_error("no link");
    return other.accept();
  }
  ServerSide connected() { return connected(server_); }

  static PacketHeader header_of(std::string_view packet) {
    PacketHeader header;
    std::memcpy(&header, packet.data(), std::min(packet.size(), sizeof header));
    return header;
  }

  DatabaseSession& db = *get_global_initdb();
  SystemServer server_;
};

/// Without a database session.
using LinkTest = LinkWorld<WorkingDirectory>;

}  // namespace consoledb::test
