#pragma once

/// @file
/// Combo boxes over the organisation's tables. Each appends the rows of its table and selects the wanted one. Failures
/// and exceptions are logged under the stem.

#include <optional>

#include "consoledb/controls.h"
#include "query/error_log.h"

namespace consoledb::org {

void fill_departments(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept;
/// Those that the logged-on account may see.
void fill_departments_in_scope(CComboBox* combo, FailureLog log) noexcept;
/// Those of a department.
void fill_clients(CComboBox* combo, int department, FailureLog log) noexcept;
/// Those that the logged-on account may see.
void fill_clients_in_scope(CComboBox* combo, FailureLog log) noexcept;
void fill_security_levels(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept;
void fill_responsible_persons(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept;

}  // namespace consoledb::org
