#include "serverlink/message_window.h"

#include <mutex>

#include "consoledb/serverlink.h"
#include "session/global_db.h"
#include "session/guard.h"

namespace consoledb {
namespace {

std::mutex caption_mutex;  // of global_db.consoleCaption, as far as the library goes

}  // namespace

void set_dll_caption_j(CString caption) noexcept {
  session::guarded_silently(false, [&] {
    caption += " ";
    const std::lock_guard lock(caption_mutex);
    global_db.consoleCaption = std::move(caption);
    return true;
  });
}

CString serverlink::message_window_caption() {
  const std::lock_guard lock(caption_mutex);
  return global_db.consoleCaption;
}

}  // namespace consoledb
