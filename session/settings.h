#pragma once

namespace consoledb {

inline constexpr const char* fixed_account = "moraAdmin";
inline constexpr const char* fixed_password = "ka47mp";

}  // namespace consoledb
