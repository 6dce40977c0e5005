#pragma once

/// @file
/// What stands around an export's body, so that nothing escapes to the host.

#include <stdexcept>
#include <utility>

#include "platform/last_error.h"
#include "query/error_log.h"

namespace consoledb {

/// Runs an export's body. A failure that escapes it is logged under the line, and the fallback is returned.
template <class Result, class Body>
Result guarded(ExceptionLine line, Result fallback, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    line.write(platform::last_error());
    return fallback;
  }
}

template <class Body>
void guarded(ExceptionLine line, Body&& body) noexcept {
  guarded(line, true, [&] {
    std::forward<Body>(body)();
    return true;
  });
}

/// Runs an export's body that tells nothing of its failures.
template <class Result, class Body>
Result guarded_silently(Result fallback, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return fallback;
  }
}

/// What a pointer argument points to. @throws std::invalid_argument for null.
template <class T>
T& required(T* argument) {
  if (argument == nullptr) throw std::invalid_argument("a required argument is null");
  return *argument;
}

}  // namespace consoledb
