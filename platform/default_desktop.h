#pragma once

#include "consoledb/desktop.h"

namespace consoledb::platform {

/// The desktop of a process whose host has installed none: the system's own, or a headless one.
Desktop& default_desktop() noexcept;

}  // namespace consoledb::platform
