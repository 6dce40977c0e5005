#include "ui/quiet.h"

#include "platform/error_stream_pause.h"

namespace consoledb::ui {

void run_quietly(const std::function<void()>& action) {
  const platform::ErrorStreamPause pause;
  action();
}

}  // namespace consoledb::ui
