#pragma once

#include "console/named_rows.h"

namespace consoledb::console {

/// Registered devices, which belong to a department.
extern const NamedRows device_rows;
/// Clients' rights on them, except those that are marked deleted.
extern const NamedRows right_rows;

}  // namespace consoledb::console
