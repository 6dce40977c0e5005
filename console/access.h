#pragma once

/// @file
/// Who may see and do what, in one place: roles and module rights. Which departments, clients and records is the
/// scope's.

#include <optional>
#include <string>

#include "console/text.h"

namespace consoledb::console {

/// The console's modules: the bits of an account's rights.
enum class Right : unsigned {
  none = 0,
  configuration = 1,
  maintenance = 2,
  patches = 4,
  security_audit = 8,
  behaviour = 16,
  assets = 32,
  removable_storage = 64,
  audit_logs = 128,
  alarms = 256,
  encryption = 512,
};

inline constexpr int all_rights = 1023;

/// The bits of an account's type.
namespace role {
inline constexpr int administrator = 1;
inline constexpr int operates = 2;
inline constexpr int audits = 4;
}  // namespace role

/// Who asks.
struct Account {
  int id = 0;           ///< 0 without a logon
  int type = 0;         ///< role bits
  unsigned rights = 0;  ///< bits of Right

  [[nodiscard]] bool is_logged_on() const { return id != 0; }
  [[nodiscard]] bool sees_all() const { return (type & role::administrator) != 0; }
  [[nodiscard]] bool has(Right right) const {
    const auto bit = static_cast<unsigned>(right);
    return (rights & bit) == bit;
  }
};

/// The account of the module's session.
Account account_at_hand();

/// Whom a view or an action is for, beside the module right that it belongs to.
enum class Audience {
  everybody,       ///< a restricted account sees its part
  operators,       ///< changes something of a department
  administrators,  ///< shows or changes what belongs to no department, or cannot be restricted
};

/// Why the account may not have what belongs to the module and is for the audience; nothing where it may.
/// @param changes whether something is changed
std::optional<Text> refusal(const Account& account, Right module, Audience audience, bool changes);

/// The name of a module.
Text name_of(Right module);

}  // namespace consoledb::console
