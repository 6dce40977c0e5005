#include "ui/text.h"

#include "platform/encoding.h"

namespace consoledb::ui {

std::string to_utf8(const CString& text) { return platform::gbk_to_utf8(text.view()); }
CString to_gbk(std::string_view utf8) { return CString(platform::utf8_to_gbk(utf8)); }

}  // namespace consoledb::ui
