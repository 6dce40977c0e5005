#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace consoledb::platform {

/// The text of a settings file, read and edited in memory by the rules that settings_file.h gives.

/// @return the value with its outer blanks and quotes dropped, none where the key is missing.
std::optional<std::string_view> find_profile_value(std::string_view text, std::string_view section,
                                                   std::string_view key);

/// @return the text with the key set. New lines end as the file's first line does.
std::string set_profile_value(std::string text, std::string_view section, std::string_view key, std::string_view value);

/// The number at the start of a value: a sign, then decimal digits, or hexadecimal, octal or binary ones after
/// "0x", "0o" or "0b"; 32 bits, the rest wraps. 0 where there is none.
int profile_integer(std::string_view value);

}  // namespace consoledb::platform
