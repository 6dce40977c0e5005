#include "serverlink/backup_reception.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

#include "consoledb/packet.h"
#include "consoledb/serverlink.h"
#include "platform/last_error.h"
#include "platform/local_time.h"
#include "platform/never_destroyed.h"
#include "platform/paths.h"
#include "platform/settings_file.h"
#include "platform/socket.h"
#include "platform/stop_signal.h"
#include "platform/thread.h"
#include "query/guard.h"
#include "query/numbers.h"
#include "serverlink/link.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

using serverlink::FileEnding;

/// What a transfer's thread works on, and owns: it goes with the thread's end.
struct Order {
  explicit Order(const char* block) : path(block + sizeof request.values) {
    std::memcpy(request.values, block, sizeof request.values);
  }

  BackupRequest request;
  CString path;
  Desktop& desktop = consoledb::desktop();
  platform::StopSignal stop;
};

class ServerSource final : public serverlink::ByteSource {
 public:
  ServerSource(platform::Socket& socket, const platform::StopSignal& stop) noexcept : socket_(socket), stop_(stop) {}

  platform::Receipt receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds) override {
    const platform::Receipt receipt = socket_.receive(buffer, size, count, milliseconds, &stop_);
    const bool is_no_error = receipt == platform::Receipt::data || receipt == platform::Receipt::closed;
    if (is_no_error) platform::set_last_error(0);  // what is logged next has no earlier call's
    return receipt;
  }

 private:
  platform::Socket& socket_;
  const platform::StopSignal& stop_;
};

/// The local file and the progress window, which stays the one that was found, whatever its title has become.
class LocalFile final : public serverlink::FileTarget {
 public:
  LocalFile(std::FILE* file, Desktop& desktop, void* window) noexcept
      : file_(file, &std::fclose), desktop_(desktop), window_(window) {}

  bool is_wanted() override { return desktop_.is_window(window_); }
  bool write(const char* bytes, std::size_t size) override { return std::fwrite(bytes, 1, size, file_.get()) == size; }
  bool finish() override { return std::fclose(file_.release()) == 0; }
  void show_percent(std::uint32_t percent) override {
    CString title;
    title.Format("已接收：%ld%%\n", static_cast<long>(percent));
    desktop_.set_window_title(window_, title.GetString());
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  Desktop& desktop_;
  void* window_;
};

/// The system server's address from the settings, by the rules of a read into 16 bytes.
std::uint32_t server_address() {
  constexpr std::size_t longest = 15;
  const std::string text = platform::read_setting("Server", "Sip", "").substr(0, longest);
  return static_cast<std::uint32_t>(to_int32(text.c_str()));
}

CString dotted(std::uint32_t address) {
  CString text;
  text.Format("%u.%u.%u.%u", address >> 24, address >> 16 & 0xff, address >> 8 & 0xff, address & 0xff);
  return text;
}

/// Tells why a transfer has failed.
void log(FileEnding ending, const char* path) noexcept {
  const int error = platform::last_error();
  switch (ending) {
    case FileEnding::whole:
    case FileEnding::not_wanted:
      break;
    case FileEnding::no_size:
      WriteLog("Console!ThreadRecvBkFile        接收文件大小失败 ：%s   error:%d\n", path, error);
      break;
    case FileEnding::silent:
      WriteLog("Console!ThreadRecvBkFile        接收文件内容 服务器无响应：%s   error:%d\n", path, error);
      break;
    case FileEnding::closed:
      WriteLog("Console!ThreadRecvBkFile        接收文件内容 连接断开：%s   error:%d\n", path, error);
      break;
    case FileEnding::not_written:
      WriteLog("Console!ThreadRecvBkFile        接收文件内容 写入文件失败：%s   error:%d\n", path, error);
      break;
  }
}

void fetch(const Order& order) {
  if (order.stop.wait(serverlink::reception_times().start)) return;
  void* const window = order.desktop.find_window("备份文件正在传输");

  platform::Socket socket = platform::Socket::stream();
  if (socket.handle() == platform::Socket::none) {
    WriteLog("Console!ThreadRecvBkFile m_socket == INVALID_SOCKET error=%d \n", platform::last_error());
    return;
  }
  const std::uint32_t address = server_address();
  if (!socket.connect(address, serverlink::backup_port, serverlink::limits().connect, &order.stop)) {
    const int error = platform::last_error();
    if (order.stop.raised()) return;
    WriteLog("Console!ThreadRecvBkFile connect error=%d ip=%s\n", error, dotted(address).GetString());
    return;
  }
  // Emptying a large file takes a while, and the size must not wait for it: the file's bytes would join it.
  std::FILE* const file = platform::open_to_write(order.path.GetString());
  const int open_error = platform::last_error();
  LocalFile target(file, order.desktop, window);
  socket.send(&order.request, sizeof order.request, serverlink::limits().send, &order.stop);
  if (file == nullptr) {
    WriteLog("Console!ThreadRecvBkFile      解密流程接收文件 打开文件：%s   error:%d\n", order.path.GetString(),
             open_error);
    return;
  }
  ServerSource source(socket, order.stop);
  const FileEnding ending = receive_file(source, target, serverlink::reception_times().next_bytes);
  if (!order.stop.raised()) log(ending, order.path.GetString());
  socket.close();
  if (ending == FileEnding::whole && window != nullptr) order.desktop.close_window(window);
}

class Transfer final : public BackupTransfer {
 public:
  explicit Transfer(std::shared_ptr<Order> order)
      : order_(order), thread_(std::make_shared<platform::Thread>([order]() mutable {
          guarded("Console!ThreadRecvBkFile   error:%d\n", [&] { fetch(*order); });
          order = nullptr;  // whoever waits for a transfer that has ended keeps little of it
        })) {}

  bool wait(int milliseconds) noexcept override {
    // A window that is served meanwhile may start another transfer, which frees this one once it has ended.
    const std::shared_ptr<platform::Thread> thread = thread_;
    return thread->wait(milliseconds);
  }
  void stop() noexcept {
    if (const std::shared_ptr<Order> order = order_.lock()) order->stop.raise();
  }

 private:
  std::weak_ptr<Order> order_;
  std::shared_ptr<platform::Thread> thread_;
};

using Transfers = std::list<Transfer>;

/// Those that have not been seen to end. The console's thread only.
Transfers& transfers() {
  static const platform::NeverDestroyed<Transfers> instance;
  return *instance;
}

/// Ends the transfers before what they use is destroyed.
void end_transfers() noexcept {
  Transfers all;
  all.swap(transfers());
  for (Transfer& transfer : all) transfer.stop();
  const std::int64_t end = platform::steady_milliseconds() + serverlink::limits().stop;
  for (Transfer& transfer : all) {
    const std::int64_t left = end - platform::steady_milliseconds();
    transfer.wait(static_cast<int>(std::max<std::int64_t>(left, 0)));
  }
}

struct AtUnload {
  AtUnload() { transfers(); }
  ~AtUnload() { end_transfers(); }
};

void free_ended_transfers() {
  // Taken out first, since a window that is served during the waits may start transfers.
  Transfers all;
  all.swap(transfers());
  while (!all.empty()) {
    if (all.front().wait(0)) {
      all.pop_front();
    } else {
      transfers().splice(transfers().end(), all, all.begin());
    }
  }
}

}  // namespace

BackupTransfer* StartRecvBKFile(const void* request) noexcept {
  return guarded("Console!ThreadRecvBkFile   error:%d\n", static_cast<BackupTransfer*>(nullptr), [&] {
    auto order = std::make_shared<Order>(&required(static_cast<const char*>(request)));
    static const AtUnload at_unload;
    platform::stay_loaded();
    free_ended_transfers();
    return static_cast<BackupTransfer*>(&transfers().emplace_back(std::move(order)));
  });
}

serverlink::ReceptionTimes& serverlink::reception_times() noexcept {
  static ReceptionTimes instance;
  return instance;
}

}  // namespace consoledb
