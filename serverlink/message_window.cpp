#include "serverlink/message_window.h"

#include "consoledb/serverlink.h"
#include "platform/never_destroyed.h"
#include "platform/owned_lock.h"
#include "query/guard.h"
#include "session/global_db.h"

namespace consoledb {
namespace {

/// Of global_db.consoleCaption, as far as the library goes.
platform::OwnedLock& caption_lock() {
  static const platform::NeverDestroyed<platform::OwnedLock> instance;
  return *instance;
}

}  // namespace

void set_dll_caption_j(CString caption) noexcept {
  guarded_silently(false, [&] {
    caption += " ";
    const platform::Holding holding(caption_lock());
    global_db.consoleCaption = std::move(caption);
    return true;
  });
}

CString serverlink::message_window_caption() {
  const platform::Holding holding(caption_lock());
  return global_db.consoleCaption;
}

}  // namespace consoledb
