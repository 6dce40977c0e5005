#pragma once

#include <gtest/gtest.h>

#include "tests/support/memory_controls.h"
#include "tests/support/win32/win32_controls.h"

namespace consoledb::test {

/// The kinds of controls that keep the contract here.
using ControlKinds = testing::Types<MemoryControls, Win32Controls>;

}  // namespace consoledb::test
