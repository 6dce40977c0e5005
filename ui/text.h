#pragma once

/// @file
/// The border between the module's GBK texts and a host's UTF-8.

#include <string>
#include <string_view>

#include "consoledb/cstring.h"

namespace consoledb::ui {

/// A byte that begins no GBK character becomes U+FFFD.
std::string to_utf8(const CString& text);
/// A character that GBK lacks becomes "?".
CString to_gbk(std::string_view utf8);

}  // namespace consoledb::ui
