#pragma once

#include <optional>
#include <string>
#include <vector>

namespace consoledb::test {

/// A spreadsheet application of the test's own, registered with the system as long as it lives. It is in this process,
/// but the system starts it as it would start another. Its objects only note what is asked of them.
class AutomationServer {
 public:
  AutomationServer();
  ~AutomationServer();
  AutomationServer(const AutomationServer&) = delete;
  AutomationServer& operator=(const AutomationServer&) = delete;

  /// As "object kind member: arguments", the members by their numbers, texts in GBK.
  static std::vector<std::string>& calls();
  /// The number, from 1, of the call that fails.
  static std::optional<std::size_t>& fails_at();
  /// The objects to which there is a reference.
  static int living_objects();
};

}  // namespace consoledb::test
