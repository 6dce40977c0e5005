#pragma once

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

/// An address control without a window.
class MemoryIPAddress : public CIPAddressCtrl {
 public:
  void SetAddress(std::uint32_t address) override { address_ = address; }
  [[nodiscard]] std::uint32_t GetAddress() const { return address_; }

 private:
  std::uint32_t address_ = 0;
};

}  // namespace consoledb::ui
