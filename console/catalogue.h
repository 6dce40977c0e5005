#pragma once

/// @file
/// The views and actions of each subsystem.

#include <vector>

#include "console/description.h"

namespace consoledb::console {

std::vector<View> organisation_views();
std::vector<View> administration_views();
std::vector<View> record_views();
std::vector<View> chat_views();
std::vector<View> client_service_views();
std::vector<View> device_views();
std::vector<View> policy_views();
std::vector<View> encryption_views();
std::vector<View> deployment_views();
std::vector<View> approval_views();
std::vector<View> backup_views();

/// Options that several views have: a department, and whether those below it belong to it.
Parameter department_option();
Parameter below_option();

std::vector<Action> department_actions();
std::vector<Action> client_actions();
std::vector<Action> account_actions();
std::vector<Action> reference_actions();
std::vector<Action> record_actions();
std::vector<Action> network_actions();
std::vector<Action> dispatch_actions();
std::vector<Action> device_actions();
std::vector<Action> policy_actions();
std::vector<Action> rule_actions();
std::vector<Action> retention_actions();
std::vector<Action> key_actions();
std::vector<Action> key_file_actions();
std::vector<Action> encryption_policy_actions();
std::vector<Action> deployment_actions();
std::vector<Action> template_actions();
std::vector<Action> request_actions();
std::vector<Action> backup_actions();

}  // namespace consoledb::console
