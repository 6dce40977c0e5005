#pragma once

/// @file
/// What takes many steps: between two of them others have their turn, progress is shown, and whoever stops stepping has
/// stopped it.

#include <optional>

#include "console/text.h"

namespace consoledb::console {

/// How far something is.
struct Progress {
  long long rows = 0;            ///< so far
  std::optional<int> percent{};  ///< of all there is to do, as far as that can be told
  Text at{};                     ///< what it is at, where it has parts
};

/// Something that changes the database in many steps.
class Task {
 public:
  virtual ~Task() = default;
  /// @return whether there is more to do @throws Failure
  virtual bool step() = 0;
  [[nodiscard]] virtual Progress progress() const = 0;
  /// What was done so far, for people.
  [[nodiscard]] virtual Text told() const = 0;
};

}  // namespace consoledb::console
