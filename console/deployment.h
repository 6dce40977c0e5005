#pragma once

/// @file
/// Whose settings a view of document security shows, and where they come from.

#include "console/page.h"
#include "console/parameter.h"

namespace consoledb::console {

/// A department or a client, one of them, and whose settings are in force there.
struct DeploymentTarget {
  bool is_department = false;
  int uid = 0;
  int in_force = 0;  ///< the uid whose settings are; 0 where there are none: a client in no department
  Fields fields{};   ///< tells all this
};

/// The parameters that name it.
Parameters deployment_target_parameters();
/// @param has_own whether a client has settings of its own
/// @throws Failure where neither or both are named, and where a number would be taken for another's
DeploymentTarget deployment_target(const Arguments& given, int (*has_own)(int hdid) noexcept);

/// Whether there is a key to encrypt with: the department's, or that of a client's department. A department may have
/// one that is gone.
bool has_key(int uid, bool is_department);

}  // namespace consoledb::console
