#include "console/link_command.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "console/border.h"
#include "console/link_desktop.h"
#include "console/session.h"
#include "consoledb/serverlink.h"

namespace consoledb::console {
namespace {

using std::chrono::steady_clock;

constexpr const char* caption = "consoledb";
constexpr int transfer_seconds = 600;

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

/// A file that is fetched; both values go into the request as they are.
struct BackedUpFile {
  int first = 0;
  int second = 0;
  std::string path;  ///< where it is written, UTF-8
};

/// The block that a transfer is given: two values and behind them the path.
std::vector<char> request_of(const BackedUpFile& file) {
  const CString path = typed(file.path);
  const std::int32_t values[] = {file.first, file.second};
  std::vector<char> block(sizeof values + path.view().size() + 1);
  std::memcpy(block.data(), values, sizeof values);
  std::memcpy(block.data() + sizeof values, path.GetString(), path.view().size());
  return block;
}

void fetch(const BackedUpFile& file, LinkDesktop& desktop) {
  void* progress = desktop.open_window(typed("备份文件正在传输"));
  const std::vector<char> request = request_of(file);
  BackupTransfer* transfer = StartRecvBKFile(request.data());
  if (transfer == nullptr) throw Failure(Text{"无法取文件", "the file cannot be fetched"});
  if (!transfer->wait(transfer_seconds * 1000)) {
    desktop.close_window(progress);  // cancels it, so that it no longer uses the desktop
    transfer->wait(transfer_seconds * 1000);
    throw Failure(Text{"文件未能及时取完", "the file was not fetched in time"});
  }
  if (desktop.is_window(progress)) throw Failure(Text{"文件未能取全", "the file was not fetched whole"});
  tell("fetched " + file.path + ", " + std::to_string(std::filesystem::file_size(file.path)) + " bytes");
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
      fetch({.first = arguments.number("first"), .second = arguments.number("second"), .path = arguments.text("fetch")},
            desktop);
    }
  }
  tell("stopped");
  const std::vector<std::string> failures = desktop.take_failures();
  return failures.empty() ? exit_code::done : tell(failures, manner.language);
}

}  // namespace consoledb::console
