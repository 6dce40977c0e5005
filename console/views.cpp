#include "console/views.h"

namespace consoledb::console {

std::span<const View> views() {
  static const std::vector<View> all = [] {
    std::vector<View> collected;
    for (const auto& part : {org_views(), admin_views(), audit_views(), chat_views()})
      collected.insert(collected.end(), part.begin(), part.end());
    return collected;
  }();
  return all;
}

}  // namespace consoledb::console
