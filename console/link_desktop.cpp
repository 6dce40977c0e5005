#include "console/link_desktop.h"

#include <algorithm>
#include <iostream>

#include "console/border.h"

namespace consoledb::console {

void* LinkDesktop::open_window(CString title) {
  const std::lock_guard lock(mutex_);
  return &windows_.emplace_back(Window{.title = std::move(title)});
}

void* LinkDesktop::find_window(const char* caption) {
  const std::lock_guard lock(mutex_);
  const auto found =
      std::ranges::find_if(windows_, [&](const Window& window) { return window.open && window.title == caption; });
  return found != windows_.end() ? &*found : nullptr;
}

bool LinkDesktop::is_window(void* window) {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(windows_, [&](const Window& known) { return &known == window && known.open; });
}

void LinkDesktop::forward_message(void* /*window*/, std::uintptr_t code, const void* /*data*/, std::uint32_t size) {
  tell("message " + std::to_string(code) + ", " + std::to_string(size) + " bytes");
}

void LinkDesktop::set_window_title(void* window, const char* title) {
  const std::lock_guard lock(mutex_);
  static_cast<Window*>(window)->title = title;
  std::string line = shown_lines(CString(title));
  std::erase(line, '\n');
  tell(line);
}

void LinkDesktop::close_window(void* window) {
  const std::lock_guard lock(mutex_);
  static_cast<Window*>(window)->open = false;
}

void tell(const std::string& line) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

}  // namespace consoledb::console
