#include "console/link_command.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "console/connection.h"
#include "consoledb/serverlink.h"
#include "ui/text.h"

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
    throw Failure("the link's threads cannot be started");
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

/// The block that a transfer is given: two values and behind them the path.
std::vector<char> request_of(const BackedUpFile& file) {
  const CString path = ui::to_gbk(file.path);
  const std::int32_t values[] = {file.first, file.second};
  std::vector<char> block(sizeof values + path.view().size() + 1);
  std::memcpy(block.data(), values, sizeof values);
  std::memcpy(block.data() + sizeof values, path.GetString(), path.view().size());
  return block;
}

void fetch(const BackedUpFile& file, ConsoleDesktop& desktop) {
  void* progress = desktop.open_window(ui::to_gbk("备份文件正在传输"));
  const std::vector<char> request = request_of(file);
  BackupTransfer* transfer = StartRecvBKFile(request.data());
  if (transfer == nullptr) throw Failure("the file cannot be fetched");
  if (!transfer->wait(transfer_seconds * 1000)) {
    desktop.close_window(progress);  // cancels it, so that it no longer uses the desktop
    transfer->wait(transfer_seconds * 1000);
    throw Failure("the file was not fetched in time");
  }
  if (desktop.is_window(progress)) throw Failure("the file was not fetched whole");
  tell("fetched " + file.path + ", " + std::to_string(std::filesystem::file_size(file.path)) + " bytes");
}

}  // namespace

void watch_link(const std::string& address, int seconds, const std::optional<BackedUpFile>& file,
                ConsoleDesktop& desktop) {
  if (connect_system_svr(ui::to_gbk(address)) == 0) throw Failure("the system server does not answer at " + address);
  tell("connected to " + address);
  set_dll_caption_j(caption);
  desktop.open_window(CString(std::string(caption) + " "));
  {
    const LinkThreads threads;
    tell_status_until(steady_clock::now() + std::chrono::seconds(seconds));
    if (file) fetch(*file, desktop);
  }
  tell("stopped");
}

}  // namespace consoledb::console
