#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "consoledb/desktop.h"

namespace consoledb::test {

/// Notes what it is asked and answers as it is told. It has one window. Threads of the module may use it beside the
/// test, which then takes what it noted; `on_call` runs without its lock, so that a thread may be ended in there.
class FakeDesktop : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override {
    if (throws) throw std::runtime_error("no screen");
    tell("show_message_box");
    note(shown, std::string(caption) + "|" + text + "|" + std::to_string(style));
    return answer;
  }
  int load_string(void* module, unsigned id, char* buffer, int size) override {
    EXPECT_EQ(module, this);
    const std::string text(id, 's');
    std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size));  // does not terminate what it cuts
    return static_cast<int>(text.size());
  }
  int ask_for_file(FileChoice choice, const char* filter, CString* path) override {
    if (throws) throw std::runtime_error("no screen");
    note(shown, (choice == FileChoice::to_save ? "save|" : "open|") + std::string(filter));
    if (file.empty()) return file_dialog::cancelled;
    *path = file.c_str();
    return file_dialog::ok;
  }
  void* find_window(const char* caption) override {
    tell("find_window");
    const std::lock_guard lock(mutex_);
    return caption == window ? this : nullptr;
  }
  bool is_window(void* handle) override {
    tell("is_window");
    return handle == this && window_stays;
  }
  void forward_message(void* handle, std::uintptr_t code, const void* data, std::uint32_t size) override {
    EXPECT_EQ(handle, this);
    tell("forward_message");
    const std::string bytes = data != nullptr ? std::string(static_cast<const char*>(data), size) : "null";
    note(shown, std::to_string(code) + "|" + bytes);
  }
  void write_debug_text(const char* text) override { note(debug_texts, text); }
  void hear_log_line(const char* line) override { note(log_lines, line); }
  void set_window_title(void* handle, const char* title) override {
    EXPECT_EQ(handle, this);
    note(shown, title);
    const std::lock_guard lock(mutex_);
    window = title;
  }
  void close_window(void* handle) override {
    EXPECT_EQ(handle, this);
    note(shown, "closed");
  }

  /// What other threads were noted with, once there are so many; fewer where they do not come in time.
  std::vector<std::string> take(std::vector<std::string>& noted, std::size_t at_least = 1) {
    constexpr int attempts = 1'000;
    for (int i = 0;; ++i) {
      {
        const std::lock_guard lock(mutex_);
        if (noted.size() >= at_least || i == attempts) return std::exchange(noted, {});
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::vector<std::string> shown;         ///< boxes, file dialogs, forwarded messages, and what became of the window
  std::string file;                       ///< that file dialogs choose; empty: they are cancelled
  std::vector<std::string> debug_texts;   ///< for developers
  std::vector<std::string> log_lines;     ///< as they are written into the log
  std::string window;                     ///< the caption of the only window
  std::atomic<bool> window_stays = true;  ///< whether it is still there once it was found
  int answer = message_box::yes;
  bool throws = false;
  std::function<void(std::string_view member)> on_call;  ///< runs inside boxes and what concerns the window

 private:
  void tell(std::string_view member) const {
    if (on_call) on_call(member);
  }
  void note(std::vector<std::string>& where, std::string what) {
    const std::lock_guard lock(mutex_);
    where.push_back(std::move(what));
  }

  std::mutex mutex_;
};

}  // namespace consoledb::test
