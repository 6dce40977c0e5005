#include "platform/desktop.h"

#include <windows.h>

#include "platform/win32/spreadsheet.h"

namespace consoledb::platform {
namespace {

class SystemDesktop final : public Desktop {
 public:
  int show_message_box(const char* text, const char* caption, unsigned style) override {
    return MessageBoxA(nullptr, text, caption, style);
  }
  int load_string(void* module, unsigned id, char* buffer, int size) override {
    buffer[0] = '\0';
    if (module == nullptr) return 0;  // it would mean the program's own strings
    return LoadStringA(static_cast<HINSTANCE>(module), id, buffer, size);
  }
  std::unique_ptr<Spreadsheet> start_spreadsheet() override { return start_spreadsheet_application(); }
};

}  // namespace

Desktop& default_desktop() noexcept {
  static SystemDesktop system;
  return system;
}

}  // namespace consoledb::platform
