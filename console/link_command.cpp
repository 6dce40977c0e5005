#include "console/link_command.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "console/backup_fetch.h"
#include "console/link_desktop.h"
#include "console/session.h"
#include "consoledb/serverlink.h"

namespace consoledb::console {
namespace {

using std::chrono::steady_clock;

constexpr const char* caption = "consoledb";

/// The link's threads, for as long as it lives.
class LinkThreads {
 public:
  LinkThreads() {
    if (start_recv_thread() != 0) return;
    stop_recv_thread();  // some of them may run
    throw Failure(Text{"无法启动连接的线程", "the link's threads cannot be started"});
  }
  ~LinkThreads() { stop_recv_thread(); }
  LinkThreads(const LinkThreads&) = delete;
  LinkThreads& operator=(const LinkThreads&) = delete;
};

void tell_status_until(steady_clock::time_point end) {
  int known = -1;
  while (steady_clock::now() < end) {
    if (get_connect_status() != known) {
      known = get_connect_status();
      tell("status " + std::to_string(known));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

Parameters link_parameters() {
  return {{.name = "address",
           .help = {"服务器地址，如 127.0.0.1", "the server's address, as in 127.0.0.1"},
           .kind = Kind::address,
           .required = true},
          {.name = "seconds",
           .help = {"观察多少秒（3）", "for how many seconds (3)"},
           .kind = Kind::number,
           .lowest = 1,
           .highest = 1'000'000},
          {.name = "fetch",
           .help = {"然后取一个备份文件，写入此路径", "then fetch a backed-up file into this path"},
           .kind = Kind::file_to_write},
          {.name = "first", .help = {"请求的第一个数", "the first number of the request"}, .kind = Kind::number},
          {.name = "second", .help = {"请求的第二个数", "the second number of the request"}, .kind = Kind::number}};
}

int watch_link(const Given& given, const Manner& manner) {
  const Arguments arguments(link_parameters(), given);
  const std::string& address = arguments.text("address");
  LinkDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  if (connect_system_svr(CString(address)) == 0) {
    throw Failure(Text{"系统服务器 {} 没有应答", "the system server does not answer at {}"}.with(address));
  }
  tell("connected to " + address);
  set_dll_caption_j(caption);
  desktop.open_window(CString(std::string(caption) + " "));
  {
    const LinkThreads threads;
    const int seconds = arguments.has("seconds") ? arguments.number("seconds") : 3;
    tell_status_until(steady_clock::now() + std::chrono::seconds(seconds));
    if (arguments.has("fetch")) {
      const std::string& path = arguments.text("fetch");
      fetch({.first = arguments.number("first"), .second = arguments.number("second"), .path = path}, desktop);
      tell("fetched " + path + ", " + std::to_string(std::filesystem::file_size(path)) + " bytes");
    }
  }
  tell("stopped");
  const std::vector<std::string> failures = desktop.take_failures();
  return failures.empty() ? exit_code::done : tell(failures, manner.language);
}

}  // namespace consoledb::console
