#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <string_view>

#include "consoledb/serverlink.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/system_server.h"
#include "tests/support/world.h"

namespace consoledb::test {

/// A working directory, a desktop, and a system server; no link yet. The log holds nothing at the end but what the test
/// took.
class LinkTest : public WorkingDirectory {
 protected:
  LinkTest() {
    init_database_server(nullptr, "");
    db.desktop = &desktop_;
    set_dll_caption_j("w");
    desktop_.window = "w ";
  }
  ~LinkTest() override {
    db.desktop = nullptr;
    EXPECT_THAT(take_log(), testing::IsEmpty());
  }

  ServerSide connected(SystemServer& other) {
    if (connect_system_svr(CString(other.address())) != 1) throw std::runtime_error("no link");
    return other.accept();
  }
  ServerSide connected() { return connected(server_); }

  static std::string bytes_of(const auto& packet) { return {reinterpret_cast<const char*>(&packet), sizeof packet}; }
  static PacketHeader header_of(std::string_view packet) {
    PacketHeader header;
    std::memcpy(&header, packet.data(), std::min(packet.size(), sizeof header));
    return header;
  }

  DatabaseSession& db = *get_global_initdb();
  SystemServer server_;
  FakeDesktop desktop_;
};

}  // namespace consoledb::test
