#pragma once

#include <gtest/gtest.h>

#include <cstring>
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
    shown.push_back(std::string(caption) + "|" + text + "|" + std::to_string(style));
    return answer;
  }
  int load_string(void* module, unsigned id, char* buffer, int size) override {
    EXPECT_EQ(module, this);
    const std::string text(id, 's');
    std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size));  // does not terminate what it cuts
    return static_cast<int>(text.size());
  }

  std::vector<std::string> shown;
  int answer = message_box::yes;
  bool throws = false;
};

}  // namespace consoledb::test
