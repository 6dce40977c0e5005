#include "policy/script_lines.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace consoledb::policy {

std::optional<CString> ScriptLines::next() {
  if (unread_.empty() && !fill()) return std::nullopt;
  std::string line;
  std::size_t end = std::string_view::npos;
  while ((end = unread_.find('\n')) == std::string_view::npos) {
    line += unread_;
    if (!fill()) break;
  }
  if (end != std::string_view::npos) {
    line += unread_.substr(0, end);
    unread_.remove_prefix(end + 1);
    if (line.ends_with('\r')) line.pop_back();
  }
  line.resize(std::strlen(line.c_str()));
  return CString(std::move(line));
}

/// Reads on. @return whether there is more.
bool ScriptLines::fill() {
  unread_ = std::string_view(buffer_.data(), std::fread(buffer_.data(), 1, buffer_.size(), file_.get()));
  if (unread_.empty() && std::ferror(file_.get()) != 0) throw std::runtime_error("the file cannot be read");
  return !unread_.empty();
}

}  // namespace consoledb::policy
