#pragma once

#include "platform/default_desktop.h"
#include "session/global_db.h"

namespace consoledb {

/// The desktop that the host has installed, or the default one.
inline Desktop& desktop() noexcept {
  return global_db.desktop != nullptr ? *global_db.desktop : platform::default_desktop();
}

}  // namespace consoledb
