#pragma once

/// @file
/// What stands around an export's body, so that nothing escapes to the host.

#include <concepts>
#include <stdexcept>
#include <utility>

#include "platform/last_error.h"
#include "query/error_log.h"

namespace consoledb {

namespace detail {

template <class Log, class Result, class Body>
Result run_guarded(const Log& log, Result fallback, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    log.exception_caught(platform::last_error());
    return fallback;
  }
}

template <class Log, class Body>
void run_guarded(const Log& log, Body&& body) noexcept {
  run_guarded(log, true, [&] {
    std::forward<Body>(body)();
    return true;
  });
}

}  // namespace detail

/// Runs an export's body. A failure that escapes it is logged under the line, and the fallback is returned.
template <class Result, class Body>
Result guarded(ExceptionLine line, Result fallback, Body&& body) noexcept {
  return detail::run_guarded(line, std::move(fallback), std::forward<Body>(body));
}
template <class Body>
void guarded(ExceptionLine line, Body&& body) noexcept {
  detail::run_guarded(line, std::forward<Body>(body));
}

/// So too, under the exception line of a look-up's log.
template <std::same_as<FailureLog> Log, class Result, class Body>
Result guarded(Log log, Result fallback, Body&& body) noexcept {
  return detail::run_guarded(log, std::move(fallback), std::forward<Body>(body));
}
template <std::same_as<FailureLog> Log, class Body>
void guarded(Log log, Body&& body) noexcept {
  detail::run_guarded(log, std::forward<Body>(body));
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
