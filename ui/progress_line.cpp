#include "ui/progress_line.h"

#include <iostream>

#include "platform/error_stream.h"

namespace consoledb::ui {
namespace {

constexpr const char* clear_to_end = "\033[K";

}  // namespace

ProgressLine::ProgressLine() : has_terminal_(platform::error_stream_is_terminal()) {}

void ProgressLine::show(const std::string& utf8) {
  if (!has_terminal_) return;
  std::cerr << '\r' << utf8 << clear_to_end << std::flush;
  is_shown_ = true;
}

void ProgressLine::wipe() {
  if (is_shown_) std::cerr << '\r' << clear_to_end << std::flush;
  is_shown_ = false;
}

}  // namespace consoledb::ui
