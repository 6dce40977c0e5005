#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "consoledb/cstring.h"

namespace consoledb::ui {

/// A window that belongs to a host, driven by messages. Redraw suspensions nest; the window repaints when the
/// outermost ends, if something changed. Used on the thread that owns the window.
class Window {
 public:
  explicit Window(HWND window) : window_(window) {}

  [[nodiscard]] HWND get() const { return window_; }

  LRESULT send(UINT message, WPARAM first = 0, LPARAM second = 0) const {
    return SendMessageA(window_, message, first, second);
  }
  template <class Record>
  LRESULT send(UINT message, WPARAM first, Record* record) const {
    return send(message, first, reinterpret_cast<LPARAM>(record));
  }
  /// Sends a message that changes what shows.
  template <class Second = LPARAM>
  LRESULT change(UINT message, WPARAM first = 0, Second second = {}) {
    changed_ = true;
    return send(message, first, second);
  }

  void set_redraw(bool redraw) {
    if (redraw && suspended_ == 0) return;  // nothing was suspended
    suspended_ += redraw ? -1 : 1;
    if (!redraw && suspended_ == 1) {
      changed_ = false;
      send(WM_SETREDRAW, FALSE);
    }
    if (redraw && suspended_ == 0) {
      send(WM_SETREDRAW, TRUE);
      if (changed_) InvalidateRect(window_, nullptr, TRUE);
    }
  }

 private:
  HWND window_;
  int suspended_ = 0;
  bool changed_ = false;
};

/// Reads a text of unknown length. `read` fills a buffer of the size given and returns whether that was enough.
template <class Read>
CString growing_text(Read read) {
  for (std::string buffer(256, '\0');; buffer.resize(buffer.size() * 4)) {
    if (read(buffer.data(), static_cast<int>(buffer.size()))) return buffer.c_str();
  }
}

}  // namespace consoledb::ui
