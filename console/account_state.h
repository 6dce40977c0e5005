#pragma once

#include <optional>
#include <string>

namespace consoledb::console {

/// What a session rests on: the account's name, password, roles, modules and departments, as a digest that the server
/// makes, so that no password leaves it. Two that are the same text are the same account state.
/// @return none where the account is gone, or cannot be read: then the log has lines
std::optional<std::string> account_state(int account);

}  // namespace consoledb::console
