#pragma once

#include <gtest/gtest.h>

#include "tests/support/memory_controls.h"

namespace consoledb::test {

/// The kinds of controls that keep the contract here.
using ControlKinds = testing::Types<MemoryControls>;

}  // namespace consoledb::test
