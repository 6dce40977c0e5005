#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/text.h"

namespace consoledb::console {

/// A kind of record that has a clean-up setting: for how many days it is kept, 0 for ever.
struct CleanUpKind {
  std::string name;
  Text title;
  std::vector<std::string> tables{};  ///< where such records stand, as far as it is known
};

inline constexpr std::size_t clean_up_kind_count = 22;
using CleanUpSettings = std::array<int, clean_up_kind_count>;

/// In the order of the settings.
const std::array<CleanUpKind, clean_up_kind_count>& clean_up_kinds();

CleanUpSettings read_clean_up();
void save_clean_up(const CleanUpSettings& settings);

}  // namespace consoledb::console
