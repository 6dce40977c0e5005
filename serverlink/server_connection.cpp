#include "consoledb/serverlink.h"
#include "query/guard.h"
#include "serverlink/link.h"
#include "session/global_db.h"

namespace consoledb {

int connect_system_svr(CString address) noexcept {
  using serverlink::ConnectResult;
  const ConnectResult result =
      guarded_silently(ConnectResult::failed, [&] { return serverlink::connect(address, serverlink::server_port); });
  if (result == ConnectResult::failed) WriteLog("Console!connect_system_svr  connect failed");
  if (result != ConnectResult::connected) return 0;
  return guarded_silently(0, [&] {
    CString number;
    number.Format("%d", static_cast<int>(platform::parse_address(address.GetString()).value()));
    set_system_svr_ip(number);
    global_db.sysSvrIp = std::move(number);
    return 1;
  });
}

}  // namespace consoledb
