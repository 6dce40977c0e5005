#pragma once

#include <array>
#include <optional>

#include "consoledb/cstring.h"
#include "platform/paths.h"

namespace consoledb::policy {

/// The lines of a script, read one at a time, however long. They end in CR LF or LF, the last one perhaps in neither.
class ScriptLines {
 public:
  explicit ScriptLines(platform::File file) : file_(std::move(file)) {}
  /// @return the next line without its end, up to its first zero byte; none behind the last one.
  /// @throws std::runtime_error where the file cannot be read.
  std::optional<CString> next();

 private:
  [[nodiscard]] bool fill();

  platform::File file_;
  std::array<char, 65'536> buffer_;
  std::string_view unread_;  ///< what the buffer still holds
};

}  // namespace consoledb::policy
