#include "consoledb/session.h"
#include "platform/desktop.h"
#include "session/global_db.h"
#include "session/guard.h"

namespace consoledb {
namespace {

Desktop& desktop() noexcept { return global_db.desktop != nullptr ? *global_db.desktop : platform::default_desktop(); }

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
