#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/page.h"
#include "consoledb/cstring.h"

namespace consoledb::console {

/// An account, as its editor holds it.
struct AccountRecord {
  CString name;
  CString password;
  CString remark;
  int type = 0;          ///< role bits
  unsigned modules = 0;  ///< bits of Right
  std::vector<int> departments;
};

/// How many departments the module's editor holds.
inline constexpr std::size_t most_departments = 100;

/// @throws Failure where the account has more departments than the editor holds: a save would drop the rest
AccountRecord read_account(int id);
/// Writes an account, a new one where `id` is 0. @throws Failure where it was not written
void save_account(int id, const AccountRecord& account);

/// The names of role bits and of module bits, for people.
Text role_names(int type);
Text module_names(unsigned modules);

}  // namespace consoledb::console
