#pragma once

namespace consoledb::session {

inline constexpr const char* fixed_account = "moraAdmin";
inline constexpr const char* fixed_password = "ka47mp";

}  // namespace consoledb::session
