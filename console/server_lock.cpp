#include "console/server_lock.h"

#include "console/database.h"
#include "console/text.h"

namespace consoledb::console {

ServerLock::ServerLock(const std::string& name) : name_("'QDsoftdb.console." + name + "'") {
  constexpr int seconds = 10;
  const auto rows = find_rows("ifnull(get_lock(" + name_ + "," + std::to_string(seconds) + "),0)", {}, "dual");
  if (rows.empty() || rows[0].key != 1) {
    throw Failure(Text{"另一个控制台正在更改，请稍后再试", "another console is changing the same; try again"});
  }
}

ServerLock::~ServerLock() {
  try {
    find_rows("ifnull(release_lock(" + name_ + "),0)", {}, "dual");
  } catch (...) {  // no memory: the connection's end frees it
  }
}

}  // namespace consoledb::console
