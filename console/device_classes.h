#pragma once

#include <vector>

#include "console/text.h"

namespace consoledb::console {

/// The classes of registered devices, by their numbers, as the module writes them.
inline const std::vector<Text> device_classes = {{"A类", "class A"}, {"B类", "class B"}, {"高", "high"}};

}  // namespace consoledb::console
