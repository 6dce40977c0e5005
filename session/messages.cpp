#include <cstdio>

#include "consoledb/session.h"
#include "session/global_db.h"
#include "session/guard.h"

namespace consoledb {
namespace {

/// The desktop of a process that has none.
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

Desktop& desktop() noexcept {
  static HeadlessDesktop headless;
  return global_db.desktop != nullptr ? *global_db.desktop : headless;
}

int show(const char* text, unsigned style, int failure) noexcept {
  return session::guarded("Console!simplemsgbox   error:%d\n", failure,
                          [&] { return desktop().show_message_box(text, msgCaption.GetString(), style); });
}

}  // namespace

int simplemsgbox(unsigned id) noexcept {
  char text[255] = "";
  session::guarded("Console!simplemsgbox   error:%d\n",
                   [&] { desktop().load_string(resModule, id, text, sizeof text); });
  text[sizeof text - 1] = '\0';
  return show(text, message_box::exclamation, 0);
}

void simplemsgboxstr(CString text) noexcept { show(text.GetString(), message_box::exclamation, 0); }

int simplemsgboxstryesno(CString text) noexcept {
  return show(text.GetString(), message_box::yes_no_exclamation, message_box::no);
}

}  // namespace consoledb
