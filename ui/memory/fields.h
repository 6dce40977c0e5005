#pragma once

#include <optional>

#include "consoledb/controls.h"

namespace consoledb::ui {

/// A check button without a window.
class MemoryButton : public CButton {
 public:
  [[nodiscard]] int GetCheck() const override { return state_; }
  void SetCheck(int state) override { state_ = state; }

 private:
  int state_ = 0;
};

/// A date picker without a window.
class MemoryDateTime : public CDateTimeCtrl {
 public:
  bool GetTime(CDate* day) const override {
    if (day_) *day = *day_;
    return day_.has_value();
  }
  /// Chooses a day, or none.
  void SetTime(std::optional<CDate> day) { day_ = day; }

 private:
  std::optional<CDate> day_;
};

/// An address control without a window.
class MemoryIPAddress : public CIPAddressCtrl {
 public:
  void SetAddress(std::uint32_t address) override { address_ = address; }
  [[nodiscard]] std::uint32_t GetAddress() const { return address_; }

 private:
  std::uint32_t address_ = 0;
};

}  // namespace consoledb::ui
