#pragma once

/// @file
/// The steps of an approval template, as the module holds them and as people type them.

#include <string>
#include <vector>

#include "console/text.h"
#include "consoledb/cstring.h"

namespace consoledb::console {

struct TemplateStep {
  CString names;     ///< of its approvers, each with ";" behind it
  CString ids;       ///< their HDIDs, so too
  CString time_out;  ///< hours
};

struct TemplateSteps {
  std::vector<TemplateStep> steps{};
  int type = 0;  ///< what each of them has; the clients know what it means
};

/// @throws Failure where they cannot be read
TemplateSteps read_steps(int template_id);

/// A step as people type it, "1001,1002@24": the approvers, looked up in the scope, and the time-out.
/// @throws Failure where it is none
TemplateStep step_of(const std::string& text);
std::string written(const TemplateStep& step);

/// Saves a template of a name, new or in place of the one that has it. @param kind counted from 1
/// @throws Failure where it was not saved
void save_template(const CString& name, int kind, const TemplateSteps& steps);

}  // namespace consoledb::console
