#pragma once

#include <list>
#include <mutex>
#include <string>

#include "console/desktop.h"
#include "consoledb/cstring.h"

namespace consoledb::console {

/// A desktop whose windows are lines on the standard output: the messages that they are sent, and their titles. From
/// any thread.
class LinkDesktop : public ListeningDesktop {
 public:
  void* find_window(const char* caption) override;
  bool is_window(void* window) override;
  void forward_message(void* window, std::uintptr_t code, const void* data, std::uint32_t size) override;
  void set_window_title(void* window, const char* title) override;
  void close_window(void* window) override;

  /// @return what names it
  void* open_window(CString title);

 private:
  struct Window {
    CString title;
    bool open = true;
  };

  mutable std::mutex mutex_;
  std::list<Window> windows_;  ///< a window that was closed stays, since its address names it
};

/// Writes a line on the standard output, whole, from any thread.
void tell(const std::string& line);

}  // namespace consoledb::console
