#pragma once

/// @file
/// The secure-application switches of a department or client.

#include <array>

#include "console/page.h"
#include "console/parameter.h"

namespace consoledb::console {

inline constexpr std::size_t application_switch_count = 13;
inline constexpr std::size_t application_number_count = 5;

/// In the order of the module's.
struct ApplicationRecord {
  std::array<int, application_switch_count> switches{};
  std::array<int, application_number_count> numbers{};
};

/// @throws Failure where it cannot be read. All is 0 where there is none.
ApplicationRecord read_application(int uid);
void save_application(int uid, ApplicationRecord record);

/// A parameter for each, to change it.
Parameters application_parameters();
/// Puts in what was given.
void take_application(const Arguments& given, ApplicationRecord& record);
/// As the parameters take them.
Fields application_present(const ApplicationRecord& record);
/// For people.
Fields application_fields(const ApplicationRecord& record);

}  // namespace consoledb::console
