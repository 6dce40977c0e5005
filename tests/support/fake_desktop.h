#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "consoledb/desktop.h"

namespace consoledb::test {

/// Notes what it is asked and answers as it is told.
class FakeDesktop : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override {
    if (throws) throw std::runtime_error("no screen");
    if (on_box) on_box();
    shown.push_back(std::string(caption) + "|" + text + "|" + std::to_string(style));
    return answer;
  }
  int load_string(void* module, unsigned id, char* buffer, int size) override {
    EXPECT_EQ(module, this);
    const std::string text(id, 's');
    std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size));  // does not terminate what it cuts
    return static_cast<int>(text.size());
  }
  void* find_window(const char* caption) override { return caption == window ? this : nullptr; }
  bool is_window(void* handle) override { return handle == this && window_stays; }
  void forward_message(void* handle, std::uintptr_t code, const void* data, std::uint32_t size) override {
    EXPECT_EQ(handle, this);
    const char* bytes = static_cast<const char*>(data);
    shown.push_back(std::to_string(code) + "|" + (data != nullptr ? std::string(bytes, size) : "null"));
    EXPECT_TRUE(data == nullptr || bytes[size] == '\0');
  }
  void write_debug_text(const char* text) override { debug_texts.emplace_back(text); }

  std::vector<std::string> shown;        ///< message boxes and forwarded messages
  std::vector<std::string> debug_texts;  ///< for developers
  std::string window;                    ///< the caption of the only window
  bool window_stays = true;              ///< whether it is still there once it was found
  int answer = message_box::yes;
  bool throws = false;
  std::function<void()> on_box;  ///< runs while a box is open
};

}  // namespace consoledb::test
