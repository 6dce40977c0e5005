#include "console/backup_fetch.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "console/border.h"
#include "console/text.h"
#include "consoledb/serverlink.h"

namespace consoledb::console {
namespace {

constexpr int transfer_seconds = 600;

/// The block that a transfer is given: two values and behind them the path.
std::vector<char> request_of(const BackedUpFile& file) {
  const CString path = typed(file.path);
  const std::int32_t values[] = {file.first, file.second};
  std::vector<char> block(sizeof values + path.view().size() + 1);
  std::memcpy(block.data(), values, sizeof values);
  std::memcpy(block.data() + sizeof values, path.GetString(), path.view().size());
  return block;
}

}  // namespace

void fetch(const BackedUpFile& file, LinkDesktop& desktop) {
  const std::vector<char> request = request_of(file);
  void* progress = desktop.open_window(typed("备份文件正在传输"));
  BackupTransfer* transfer = StartRecvBKFile(request.data());
  if (transfer == nullptr) throw Failure(Text{"无法取文件", "the file cannot be fetched"});
  if (!transfer->wait(transfer_seconds * 1000)) {
    desktop.close_window(progress);  // cancels it, so that it no longer uses the desktop
    transfer->wait(transfer_seconds * 1000);
    throw Failure(Text{"文件未能及时取完", "the file was not fetched in time"});
  }
  if (desktop.is_window(progress)) throw Failure(Text{"文件未能取全", "the file was not fetched whole"});
}

}  // namespace consoledb::console
