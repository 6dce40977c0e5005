#pragma once

#include "consoledb/controls.h"
#include "platform/last_error.h"

namespace consoledb {

/// Suspends a control's repainting for the duration of a fill.
class RedrawPause {
 public:
  explicit RedrawPause(CWnd& control) : control_(control) { control_.SetRedraw(false); }
  ~RedrawPause() {
    const platform::LastErrorKeeper keeper;
    try {
      control_.SetRedraw(true);
    } catch (...) {  // a host's control may throw; there is nobody left to tell
    }
  }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  CWnd& control_;
};

}  // namespace consoledb
