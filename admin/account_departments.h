#pragma once

#include <cstddef>

namespace consoledb::admin {

/// The entries of the department array of an account's editor; a 0 ends it early.
inline constexpr std::size_t department_limit = 100;

}  // namespace consoledb::admin
