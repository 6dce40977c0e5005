#include "console/border.h"

#include <algorithm>

#include "console/text.h"
#include "consoledb/session.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

constexpr const char* replacement = "\uFFFD";

bool is_c1(const std::string& utf8, std::size_t at) {
  return static_cast<unsigned char>(utf8[at]) == 0xC2 && at + 1 < utf8.size() &&
         static_cast<unsigned char>(utf8[at + 1]) < 0xA0;
}

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

bool is_pair(char lead, char trail) {
  const auto first = static_cast<unsigned char>(lead);
  const auto second = static_cast<unsigned char>(trail);
  return first >= 0x81 && first <= 0xFE && second >= 0x40 && second != 0x7F && second <= 0xFE;
}

/// By GBK characters, in whose second byte a backslash is none. Every other byte stays, also of a character that UTF-8
/// has no place for.
CString quoted(const CString& gbk, bool doubles_backslashes) {
  const std::string_view bytes = gbk.view();
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    text += c;
    if (at + 1 < bytes.size() && is_pair(c, bytes[at + 1])) {
      text += bytes[++at];
    } else if (c == '\'' || (c == '\\' && doubles_backslashes)) {
      text += c;
    }
  }
  return CString(text);
}

}  // namespace

std::string printable(const std::string& utf8) {
  std::string text;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (is_c1(utf8, at)) {
      text += replacement;
      ++at;
    } else if (is_control(utf8[at]) && utf8[at] != '\n' && utf8[at] != '\t') {
      text += replacement;
    } else {
      text += utf8[at];
    }
  }
  return text;
}

std::string shown_lines(const CString& text) {
  std::string utf8 = ui::to_utf8(text);
  for (std::size_t at = utf8.find("\r\n"); at != std::string::npos; at = utf8.find("\r\n", at)) utf8.erase(at, 1);
  return printable(utf8);
}

std::string shown(const CString& text) {
  std::string utf8 = ui::to_utf8(text);
  std::ranges::replace_if(
      utf8, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return printable(utf8);
}

Flaw flaw_of(const std::string& utf8) {
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (is_control(utf8[at]) || is_c1(utf8, at)) return Flaw::control_character;
  }
  return ui::to_utf8(ui::to_gbk(utf8)) == utf8 ? Flaw::none : Flaw::not_in_gbk;
}

CString typed(const std::string& utf8) {
  const Flaw flaw = flaw_of(utf8);
  if (flaw == Flaw::control_character) {
    wrong(Text{"“{}”含有控制字符", "\"{}\" holds a control character"}.with(printable(utf8)));
  }
  if (flaw == Flaw::not_in_gbk) {
    wrong(Text{"“{}”含有数据库（GBK）不能保存的字符", "\"{}\" holds a character that the database (GBK) cannot store"}
              .with(utf8));
  }
  return ui::to_gbk(utf8);
}

CString as_value(const std::string& utf8) { return as_value(typed(utf8)); }

CString as_value(const CString& text) { return quoted(text, backslash_escapes()); }

CString with_doubled_quotes(const CString& text) { return quoted(text, false); }

bool backslash_escapes() {
  return (get_global_initdb()->mainDb.server_status & SERVER_STATUS_NO_BACKSLASH_ESCAPES) == 0;
}

std::string literal(const CString& text) {
  constexpr const char* digits = "0123456789abcdef";
  std::string hex;
  for (const char c : text.view()) {
    const auto byte = static_cast<unsigned char>(c);
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return "_gbk x'" + hex + "'";
}

std::string literal(const std::string& utf8) { return literal(typed(utf8)); }

std::string pattern_of(const std::string& utf8) {
  constexpr char escape = '!';  // no second byte of a GBK character
  std::string pattern = "%";
  for (const char c : utf8) {
    if (c == '%' || c == '_' || c == escape) pattern += escape;
    pattern += c;
  }
  return literal(pattern + "%") + " escape '!'";
}

}  // namespace consoledb::console
