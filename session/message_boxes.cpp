#include "consoledb/session.h"
#include "query/guard.h"
#include "session/global_db.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

/// A message box runs the host's own code for as long as it is open, so it shows a copy of the caption.
int show(const char* text, unsigned style) {
  const CString caption = msgCaption;
  return desktop().show_message_box(text, caption.GetString(), style);
}

}  // namespace

int simplemsgbox(unsigned id) noexcept {
  return guarded("Console!simplemsgbox   error:%d\n", 0, [&] {
    char text[255] = "";
    desktop().load_string(resModule, id, text, sizeof text);
    text[sizeof text - 1] = '\0';
    return show(text, message_box::exclamation);
  });
}

void simplemsgboxstr(CString text) noexcept {
  guarded("Console!simplemsgboxstr   error:%d\n", [&] { show(text.GetString(), message_box::exclamation); });
}

int simplemsgboxstryesno(CString text) noexcept {
  return guarded("Console!simplemsgboxstryesno   error:%d\n", message_box::no,
                 [&] { return show(text.GetString(), message_box::yes_no_exclamation); });
}

}  // namespace consoledb
