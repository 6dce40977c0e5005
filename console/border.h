#pragma once

/// @file
/// The border between the module's GBK texts and what people type and read.

#include <string>

#include "consoledb/cstring.h"

namespace consoledb::console {

/// A text for a person, in one line: what could act on a terminal or a page shows as U+FFFD, line breaks and tabs as
/// blanks.
std::string shown(const CString& text);
/// As shown, but line breaks and tabs stay; CR LF becomes LF.
std::string shown_lines(const CString& text);
/// The same for a text in UTF-8, whose line breaks and tabs stay.
std::string printable(const std::string& utf8);

/// A text that a person typed, for the module. @throws Failure where it holds a control character or one that GBK
/// lacks.
CString typed(const std::string& utf8);
/// Why it is not taken; without the text, which may be a password.
enum class Flaw { none, control_character, not_in_gbk };
Flaw flaw_of(const std::string& utf8);
/// As typed, for a place between the quotes of a statement of the module's: quotes and backslashes are doubled as the
/// server at hand takes them.
CString as_value(const std::string& utf8);
/// So for a text of the database's.
CString as_value(const CString& text);
/// So for a statement of which the module doubles the backslashes itself: quotes alone.
CString with_doubled_quotes(const CString& text);
/// Whether a backslash escapes, as the server at hand takes it.
bool backslash_escapes();

/// A text as a literal whose shape no rule of quoting changes: _gbk x'…'.
std::string literal(const CString& text);
/// The same of a typed text. @throws Failure as typed does
std::string literal(const std::string& utf8);
/// The pattern behind "like" that finds a typed text anywhere; its own % and _ stand for themselves.
std::string pattern_of(const std::string& utf8);

}  // namespace consoledb::console
