#pragma once

namespace consoledb::ui {

/// Counts a control's nested redraw suspensions, and how often it would have repainted.
class RedrawCount {
 public:
  void set(bool redraw) {
    if (redraw && suspended_ == 0) return;  // nothing was suspended
    suspended_ += redraw ? -1 : 1;
    if (suspended_ == 0 && changed_) repaint();
  }
  /// Something that shows was changed.
  void changed() {
    changed_ = true;
    if (suspended_ == 0) repaint();
  }
  [[nodiscard]] int repaints() const { return repaints_; }
  [[nodiscard]] int suspensions() const { return suspended_; }

 private:
  void repaint() {
    changed_ = false;
    ++repaints_;
  }

  int suspended_ = 0;
  int repaints_ = 0;
  bool changed_ = false;
};

}  // namespace consoledb::ui
