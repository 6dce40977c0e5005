#include "consoledb/serverlink.h"
#include "platform/host_address.h"
#include "query/guard.h"
#include "query/numbers.h"
#include "serverlink/link.h"
#include "session/global_db.h"

namespace consoledb {
namespace {

/// The integer form of an address as it is told, with leading zeros or not. One that is not four decimal numbers is
/// told as it is dialled.
std::uint32_t told(const char* address, std::uint32_t dialled) noexcept {
  constexpr int octets = 4;
  std::uint32_t number = 0;
  for (int i = 0; i < octets; ++i) {
    std::int32_t octet = 0;
    if (i > 0 && *address++ != '.') return dialled;
    address = read_int32(address, octet);
    if (address == nullptr) return dialled;
    number = number << 8 | static_cast<std::uint32_t>(octet);
  }
  return number;
}

}  // namespace

int connect_system_svr(CString address) noexcept {
  using serverlink::ConnectResult;
  const ConnectResult result =
      guarded_silently(ConnectResult::failed, [&] { return serverlink::connect(address, serverlink::server_port); });
  if (result == ConnectResult::failed) WriteLog("Console!connect_system_svr  connect failed");
  if (result != ConnectResult::connected) return 0;
  return guarded_silently(0, [&] {
    CString number;
    const std::uint32_t dialled = platform::parse_address(address.GetString()).value();
    number.Format("%d", static_cast<int>(told(address.GetString(), dialled)));
    set_system_svr_ip(number);
    global_db.sysSvrIp = std::move(number);
    return 1;
  });
}

}  // namespace consoledb
