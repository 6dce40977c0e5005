#pragma once

/// @file
/// A client's network settings, as the console shows and changes them.

#include <set>
#include <span>
#include <string>

#include "console/page.h"
#include "consoledb/clientsvc.h"

namespace consoledb::console {

/// One of the settings beside the computer's name.
struct NetworkSetting {
  enum Form { mode, address };
  std::string name;  ///< of the parameter that changes it
  Text title;
  Form form;
  int NetSettings::*value;
  std::string changed;  ///< the column that says that the client has not applied it yet
};

std::span<const NetworkSetting> network_settings();
inline const Text pc_title = {"计算机名", "PC"};

/// The names of the modes, under which a parameter takes them.
inline const Text automatic = {"自动", "automatic"};
inline const Text fixed = {"固定", "fixed"};

struct ClientNetwork {
  NetSettings settings;
  std::set<std::string> not_applied;  ///< the names of the settings that the client has not applied yet, or "name"
};

/// @throws Failure where the client has none
ClientNetwork read_network(int hdid);

/// What a setting is, for people.
Text value_of(const NetworkSetting& setting, const NetSettings& settings);

/// The settings, under the names of the parameters that change them.
Fields fields_of(const NetSettings& settings);

/// A checked text, 10.1.0.27, as the settings hold it.
int address_number(const std::string& address);

}  // namespace consoledb::console
