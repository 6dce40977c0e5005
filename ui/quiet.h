#pragma once

#include <functional>

namespace consoledb::ui {

/// Runs what tells its failures on the error stream itself: what it writes there goes nowhere, and what other threads
/// write there meanwhile does not either. What it throws comes through.
void run_quietly(const std::function<void()>& action);

}  // namespace consoledb::ui
