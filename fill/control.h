#pragma once

#include <utility>

#include "fill/redraw_pause.h"
#include "query/guard.h"

namespace consoledb {

/// What stands around the fill of a control: the guard, the look at the pointer, and the pause of its repainting.
template <class Control, class Body>
void fill_control(Control* control, ExceptionLine line, Body&& body) noexcept {
  guarded(line, [&] {
    const RedrawPause pause(required(control));
    std::forward<Body>(body)(*control);
  });
}

/// So too, under the exception line of a look-up's log.
template <class Control, std::same_as<FailureLog> Log, class Body>
void fill_control(Control* control, Log log, Body&& body) noexcept {
  guarded(log, [&] {
    const RedrawPause pause(required(control));
    std::forward<Body>(body)(*control);
  });
}

}  // namespace consoledb
