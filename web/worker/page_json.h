#pragma once

#include "console/json.h"
#include "console/session.h"

namespace consoledb::web {

using console::Json;

/// What a view gave, with all that a browser needs to draw it, in one language.
Json to_json(const console::Shown& shown, console::Language language);
Json to_json(const console::Form& form, console::Language language);
Json to_json(const console::Result& result, console::Language language);

}  // namespace consoledb::web
