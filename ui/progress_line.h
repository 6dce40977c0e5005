#pragma once

#include <string>

namespace consoledb::ui {

/// A line on the terminal of the error stream that is written over again. Without a terminal there is none.
class ProgressLine {
 public:
  ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { wipe(); }

  void show(const std::string& utf8);
  void wipe();

 private:
  bool has_terminal_;
  bool is_shown_ = false;
};

}  // namespace consoledb::ui
