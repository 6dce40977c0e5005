#pragma once

#include <windows.h>

#include <commctrl.h>

#include "consoledb/controls.h"
#include "ui/win32/window.h"

namespace consoledb::ui {

/// The platform's check button. The window stays its host's.
class Win32Button : public CButton {
 public:
  explicit Win32Button(HWND window) : window_(window) {}
  [[nodiscard]] int GetCheck() const override { return static_cast<int>(window_.send(BM_GETCHECK)); }
  void SetCheck(int state) override { window_.send(BM_SETCHECK, static_cast<WPARAM>(state)); }

 private:
  Window window_;
};

/// The platform's date picker. The window stays its host's.
class Win32DateTime : public CDateTimeCtrl {
 public:
  explicit Win32DateTime(HWND window) : window_(window) {}
  bool GetTime(CDate* day) const override {
    SYSTEMTIME time{};
    if (window_.send(DTM_GETSYSTEMTIME, 0, &time) != GDT_VALID) return false;
    *day = {time.wYear, time.wMonth, time.wDay};
    return true;
  }

 private:
  Window window_;
};

/// The platform's address control. The window stays its host's.
class Win32IPAddress : public CIPAddressCtrl {
 public:
  explicit Win32IPAddress(HWND window) : window_(window) {}
  void SetAddress(std::uint32_t address) override { window_.send(IPM_SETADDRESS, 0, LPARAM{address}); }

 private:
  Window window_;
};

}  // namespace consoledb::ui
