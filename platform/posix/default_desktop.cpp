#include "platform/default_desktop.h"

#include <cstdio>

namespace consoledb::platform {
namespace {

/// Writes texts to the error stream and answers questions with "no".
class HeadlessDesktop final : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return style == message_box::yes_no_exclamation ? message_box::no : message_box::ok;
  }
  int load_string(void* /*module*/, unsigned /*id*/, char* buffer, int /*size*/) override {
    buffer[0] = '\0';
    return 0;
  }
};

}  // namespace

Desktop& default_desktop() noexcept {
  static HeadlessDesktop headless;
  return headless;
}

}  // namespace consoledb::platform
