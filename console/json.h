#pragma once

#include <nlohmann/json.hpp>

#include "console/description.h"

namespace consoledb::console {

using Json = nlohmann::ordered_json;

/// A page: its fields under their names, a tree as the array "items" in display order, each item with its depth, a
/// table as the array "rows", each row with its cells under the columns' names, a text as "text", as "older" the
/// position behind which further records stand, and as "count" how many there are, or whether there are more.
Json to_json(const Page& page);

}  // namespace consoledb::console
