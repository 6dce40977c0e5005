#include "platform/default_desktop.h"

#include <windows.h>

#include "platform/win32/file_dialog.h"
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
  int ask_for_file(FileChoice choice, const char* filter, CString* path) override {
    return show_file_dialog(choice, filter, *path);
  }
  void* find_window(const char* caption) override { return FindWindowA(nullptr, caption); }
  bool is_window(void* window) override { return IsWindow(static_cast<HWND>(window)) != FALSE; }
  void forward_message(void* window, std::uintptr_t code, const void* data, std::uint32_t size) override {
    COPYDATASTRUCT record{code, size, const_cast<void*>(data)};
    SendMessageA(static_cast<HWND>(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
  }
  void set_window_title(void* window, const char* title) override { SetWindowTextA(static_cast<HWND>(window), title); }
  void close_window(void* window) override { PostMessageA(static_cast<HWND>(window), WM_CLOSE, 0, 0); }
  void write_debug_text(const char* text) override { OutputDebugStringA(text); }
};

}  // namespace

Desktop& default_desktop() noexcept {
  static SystemDesktop system;
  return system;
}

}  // namespace consoledb::platform
